// The device list and the current-device record against the DirectSound double.

#include "FakeDsound.h"
#include "UrzadzenieAudio.h"

#include <gtest/gtest.h>

namespace {

// In the list below kSecond comes before kFirst, so a list sorted by GUID would not pass for
// enumeration order.
const GUID kFirst = {0x11111111, 0x1111, 0x1111, {1, 1, 1, 1, 1, 1, 1, 1}};
const GUID kSecond = {0x22222222, 0x2222, 0x2222, {2, 2, 2, 2, 2, 2, 2, 2}};

// The first device has no GUID. The last two differ in their module alone, so merging entries by
// GUID or description would lose one.
const std::vector<fake_ds::Device> kDevices{
    {std::nullopt, L"Primary Sound Driver", L""},
    {kSecond, L"Słuchawki testowe", L"winemm.vxd"},
    {kFirst, L"Głośniki testowe", L"winemm.vxd"},
    {kFirst, L"Głośniki testowe", L"other.drv"},
};

class DeviceListTest : public ::testing::Test {
protected:
    // Each test gets a new fixture object, so lista starts empty as well.
    void SetUp() override { fake_ds::Reset(kDevices); }
    UrzadzeniaAudio lista;
};

TEST_F(DeviceListTest, KeepsEveryDeviceInEnumerationOrder)
{
    ASSERT_TRUE(WyliczUrzadzenia(lista));
    // Asserted, because the loop indexes lista up to the size of kDevices.
    ASSERT_EQ(lista.size(), kDevices.size());
    for (size_t i = 0; i < kDevices.size(); ++i) {
        SCOPED_TRACE(i);
        const UrzadzenieAudio& r = *lista[i];
        EXPECT_EQ(r.opis, kDevices[i].description) << "descriptions must stay exactly as reported";
        EXPECT_EQ(r.modul, kDevices[i].module);
        // Asserted, because the block below dereferences both GUIDs once r.guid is set.
        ASSERT_EQ(r.guid != nullptr, kDevices[i].guid.has_value());
        if (r.guid) {
            EXPECT_TRUE(IsEqualGUID(*r.guid, *kDevices[i].guid));
            EXPECT_EQ(r.guid, r.kopiaGuid.get()) << "each record owns its own GUID copy";
        }
    }
    // This compares addresses: entries 2 and 3 hold equal GUID values in separate copies.
    EXPECT_NE(lista[2]->guid, lista[3]->guid) << "two devices never share one copy";
}

TEST_F(DeviceListTest, FailureKeepsWhatWasReportedBeforeIt)
{
    // Two of the four devices are reported before the failure, so indexes 0 and 1 remain.
    fake_ds::FailEnumerationAfter(2);
    EXPECT_FALSE(WyliczUrzadzenia(lista));
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1]->opis, L"Słuchawki testowe");
}

TEST_F(DeviceListTest, RefusedEnumerationLeavesTheListEmpty)
{
    fake_ds::FailNext("DirectSoundEnumerateW");
    EXPECT_FALSE(WyliczUrzadzenia(lista));
    EXPECT_TRUE(lista.empty());
}

TEST_F(DeviceListTest, CallbackAlwaysAsksForMore)
{
    EXPECT_EQ(DodajUrzadzenie(nullptr, L"a", L"b", &lista), TRUE);
    // Null texts still make an entry, with an empty description.
    EXPECT_EQ(DodajUrzadzenie(nullptr, nullptr, nullptr, &lista), TRUE);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1]->opis, L"");
}

TEST_F(DeviceListTest, CurrentDeviceCopiesTheChosenEntry)
{
    ASSERT_TRUE(WyliczUrzadzenia(lista));
    UrzadzenieAudio wybrane;
    // Goes from no GUID to one, repeats an index and moves between entries, so anything left from
    // the previous choice would show.
    for (int i : {0, 3, 2, 2, 1}) {
        SCOPED_TRACE(i);
        WybierzUrzadzenie(lista, i, wybrane);
        EXPECT_EQ(wybrane.opis, lista[i]->opis);
        EXPECT_EQ(wybrane.modul, lista[i]->modul);
        // Pointers are compared, not values: the chosen record borrows the GUID, so the list entry
        // has to outlive it.
        EXPECT_EQ(wybrane.guid, lista[i]->guid) << "the current device refers to the entry's GUID copy";
        EXPECT_EQ(wybrane.kopiaGuid, nullptr) << "and owns none of its own";
    }
}

TEST_F(DeviceListTest, NoEntryMeansTheDefaultDevice)
{
    UrzadzenieAudio wybrane;
    // The list is still empty here, so even index 0 is outside it.
    WybierzUrzadzenie(lista, 0, wybrane);
    EXPECT_EQ(wybrane.guid, nullptr);

    ASSERT_TRUE(WyliczUrzadzenia(lista));
    // With four entries, 4 is the first index past the end; -1 is what a combo box reports when
    // nothing is selected.
    for (int outside : {-1, 4, 1000}) {
        // Choosing a real device first shows that the index outside the list clears the record,
        // not that it was empty already.
        WybierzUrzadzenie(lista, 1, wybrane);
        WybierzUrzadzenie(lista, outside, wybrane);
        EXPECT_EQ(wybrane.guid, nullptr) << outside;
        EXPECT_EQ(wybrane.opis, L"") << outside;
    }
}

}  // namespace
