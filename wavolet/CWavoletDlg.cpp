#include "CWavoletDlg.h"

#include "CDataExchange.h"
#include "CFileDialog.h"
#include "CPaintDC.h"
#include "CWinApp.h"

#include "Komunikaty.h"
#include "Polecenia.h"

namespace {

constexpr wchar_t kOdtwarzanie[] = L"Odtwarzanie";
constexpr wchar_t kPauza[] = L"Pauza";
constexpr wchar_t kZatrzymane[] = L"Zatrzymane";

}  // namespace

BEGIN_MESSAGE_MAP(CWavoletDlg, CDialogEx)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_WCZYTAJ, &CWavoletDlg::OnWczytaj)
    ON_BN_CLICKED(IDC_ODTWARZAJ, &CWavoletDlg::OnOdtwarzaj)
    ON_BN_CLICKED(IDC_PAUZA, &CWavoletDlg::OnPauza)
    ON_BN_CLICKED(IDC_ZATRZYMAJ, &CWavoletDlg::OnZatrzymaj)
    ON_CBN_SELCHANGE(IDC_URZADZENIA, &CWavoletDlg::OnZmianaUrzadzenia)
    // A list dismissed with Esc or a click beside it shows its old entry
    // again without a selection change; the record follows it at close-up.
    ON_CBN_CLOSEUP(IDC_URZADZENIA, &CWavoletDlg::OnZmianaUrzadzenia)
END_MESSAGE_MAP()

CWavoletDlg::CWavoletDlg(CWnd* pParent)
    : CDialogEx(IDD, pParent), m_ikona(AfxGetApp()->LoadIcon(IDR_MAINFRAME))
{
}

void CWavoletDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialogEx::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_URZADZENIA, m_lista);
    DDX_Control(pDX, IDC_STAN, m_stan);
}

BOOL CWavoletDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();

    SetIcon(m_ikona, TRUE);
    SetIcon(m_ikona, FALSE);

    if (!WyliczUrzadzenia(m_urzadzenia))
        m_stan.SetWindowText(kBrakUrzadzen);
    for (const auto& urzadzenie : m_urzadzenia)
        m_lista.AddString(urzadzenie->opis.c_str());
    m_lista.SetCurSel(0);
    // With no device at all the list stays empty and loads use the default device.
    WybierzUrzadzenie(m_urzadzenia, 0, m_wybraneUrzadzenie);

    return TRUE;
}

// Minimized, the window shows the icon centred in its client area.
void CWavoletDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialogEx::OnPaint();
        return;
    }
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

    const int szerokoscIkony = GetSystemMetrics(SM_CXICON);
    const int wysokoscIkony = GetSystemMetrics(SM_CYICON);
    RECT klient{};
    GetClientRect(&klient);
    const int x = (klient.right - klient.left - szerokoscIkony + 1) / 2;
    const int y = (klient.bottom - klient.top - wysokoscIkony + 1) / 2;
    dc.DrawIcon(x, y, m_ikona);
}

HCURSOR CWavoletDlg::OnQueryDragIcon()
{
    return m_ikona;
}

void CWavoletDlg::OnWczytaj()
{
    // An open dialog with no file name, owned by this main window, the
    // item-based one where the system offers it.
    CFileDialog plik(L"*.*", OFN_HIDEREADONLY, L"Wav files (*.wav)|*.wav||");
    if (plik.DoModal() != IDOK)
        return;
    const std::wstring sciezka = plik.GetPathName();
    m_stan.SetWindowText(sciezka.c_str());
    // The previous sound is stopped and let go here, so it never plays on
    // beyond the buttons' reach.
    m_dzwiek = std::make_unique<Dzwiek>();
    if (!m_dzwiek->Inicjuj(m_hWnd, sciezka, m_wybraneUrzadzenie))
        m_stan.SetWindowText(kInicjacjaNieudana);
}

void CWavoletDlg::OnOdtwarzaj()
{
    if (!JestDzwiek())
        return;
    PolecenieOdtwarzaj(m_dzwiek.get());
    m_stan.SetWindowText(kOdtwarzanie);
}

void CWavoletDlg::OnPauza()
{
    if (!JestDzwiek())
        return;
    switch (PoleceniePauza(m_dzwiek.get())) {
    case Wybor::Pauzowanie:
        m_stan.SetWindowText(kPauza);
        break;
    case Wybor::Wznowienie:
        m_stan.SetWindowText(kOdtwarzanie);
        break;
    default:
        break;
    }
}

void CWavoletDlg::OnZatrzymaj()
{
    if (!JestDzwiek())
        return;
    PolecenieZatrzymaj(m_dzwiek.get());
    m_stan.SetWindowText(kZatrzymane);
}

void CWavoletDlg::OnZmianaUrzadzenia()
{
    WybierzUrzadzenie(m_urzadzenia, m_lista.GetCurSel(), m_wybraneUrzadzenie);
}
