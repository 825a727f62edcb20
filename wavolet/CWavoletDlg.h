#pragma once
// The main dialog: the device list, the status line, and the load and
// transport buttons over the current sound.

#include "CComboBox.h"
#include "CDialogEx.h"
#include "CEdit.h"
#include "MessageMap.h"
#include "resource.h"

#include "Dzwiek.h"
#include "UrzadzenieAudio.h"

#include <memory>

class CWavoletDlg : public CDialogEx {
public:
    explicit CWavoletDlg(CWnd* pParent = nullptr);

    enum { IDD = IDD_WAVOLET_DIALOG };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnWczytaj();
    void OnOdtwarzaj();
    void OnPauza();
    void OnZatrzymaj();
    void OnZmianaUrzadzenia();

    DECLARE_MESSAGE_MAP()

private:
    // A sound whose load failed counts as none: the transport buttons ignore it.
    bool JestDzwiek() const { return m_dzwiek && m_dzwiek->Zaladowany(); }

    HICON m_ikona;
    std::unique_ptr<Dzwiek> m_dzwiek;
    UrzadzenieAudio m_wybraneUrzadzenie;
    UrzadzeniaAudio m_urzadzenia;
    CComboBox m_lista;
    CEdit m_stan;
};
