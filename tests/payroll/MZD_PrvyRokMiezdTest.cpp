#include "accounting/config/UCT_FirmaForm.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "payroll/inputs/MZD_HrubeMzdyForm.h"
#include "payroll/setup/MZD_KonfigModulForm.h"
#include "reports/health/REP_MZDZdravPoistForm.h"
#include "reports/insurance/REP_MZDSocPoistForm.h"

#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/TempHome.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/text/SYS_ExportRoutines.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <tuple>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TPolia = QList<std::pair<const char*, const char*>>;

// A firm the program has just created with payroll and 2026 as its first year.
// Everything else the clerk types: a unit with its activity, the insurers' payer
// numbers, the firm's IČO and the payroll configuration's data for the reports,
// three employees with their contracts, wage data and a child, and each month's
// gross wages. The program folder holds the health insurers' templates and pictures.
struct TNovaFirma {
  TClientSession s{TSYS_NovaDatabaza{2026, true, true, false, true, false, S("Nová firma s.r.o.")}};
  TTempHome home;

  TNovaFirma() {
    SYS_Global->SetCurDate(QDate(2026, 1, 31));
    // The program's start makes its work folder XML/; the health insurers' main pages
    // print over the pictures of their forms.
    QDir().mkpath(home.File(S("XML")));
    SablonyZostav(home, S("frx_mzd_mesacny_vykaz_*.xml"));
    SuboryProgramu(home, S("images"), S("2?_*_0518.jpg"));
  }

  QString Text(const QString& sSql, const TSYS_Params& p = {}) { return s.owner.Value(sSql, p).toString(); }
  int Cislo(const QString& sSql, const TSYS_Params& p = {}) { return s.owner.Value(sSql, p).toInt(); }

  // The record of class nTrieda, number nCislo, in its form, shown; editors aPolia
  // typed (by object name) and the record saved by Alt+U.
  void Formular(int nTrieda, int nCislo, const TPolia& aPolia, const std::function<void(TSYS_SubjektForm&)>& fPred = {}) {
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(nTrieda, p)) << s.Messages().toStdString();
    if (nCislo)
      ASSERT_TRUE(p->FRetrieve(nCislo)) << s.Messages().toStdString();
    else
      ASSERT_TRUE(p->FReset(nTrieda)) << s.Messages().toStdString();
    p->resize(1150, 760);
    ASSERT_TRUE(TKlavesnica::Zobraz(*p));
    if (fPred)
      fPred(*p);
    Napis(*p, aPolia);
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << nTrieda << ": " << s.Messages().toStdString();
    p->hide();
  }

  // The editors aPolia of the shown window w typed, each found by its object name on
  // whichever page of the window it lies, that page's tab clicked first: a check box
  // ticked by Space, a combo box's entry picked by the arrows, text typed and left by Tab.
  static void Napis(QWidget& w, const TPolia& aPolia) {
    for (const auto& [sEditor, sText] : aPolia) {
      QWidget* pEditor = w.findChild<QWidget*>(S(sEditor));
      ASSERT_NE(pEditor, nullptr) << sEditor;
      for (QWidget* pStrana = pEditor; pStrana; pStrana = pStrana->parentWidget())
        if (auto* pTaby = qobject_cast<QTabWidget*>(pStrana->parentWidget() ? pStrana->parentWidget()->parentWidget() : nullptr);
            pTaby && pTaby->indexOf(pStrana) >= 0 && pTaby->currentWidget() != pStrana)
          QTest::mouseClick(pTaby->tabBar(), Qt::LeftButton, {}, pTaby->tabBar()->tabRect(pTaby->indexOf(pStrana)).center());
      if (auto* pZnak = qobject_cast<QCheckBox*>(pEditor)) {
        pZnak->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pZnak, Qt::Key_Space);
      } else if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
        ASSERT_TRUE(TKlavesnica::Vyber(pCombo, S(sText), TKlavesnica::TOdchod::Tab)) << sEditor;
      else
        TKlavesnica::Napis(pEditor, S(sText), TKlavesnica::TOdchod::Tab);
    }
  }

  // The working year's card of class TKarta (the payroll configuration, the firm's
  // data) with the editors aPolia typed, saved by its save button; the messages of
  // the save.
  template <class TKarta>
  QString Karta(const TPolia& aPolia) {
    s.prompter.aMessages.clear();
    TKarta karta;
    EXPECT_TRUE(karta.FRetrieve(2026)) << s.Messages().toStdString();
    karta.resize(1150, 760);
    EXPECT_TRUE(TKlavesnica::Zobraz(karta));
    Napis(karta, aPolia);
    QTest::mouseClick(karta.btnPost, Qt::LeftButton);
    EXPECT_EQ(karta.Hlavicka.State(), TDataSetState::Browse) << s.Messages().toStdString();
    return s.Messages();
  }

  // A delivered health insurer with the firm's payer number, branch and account.
  void Poistovna(const char* sKod, const char* sPlatitel) {
    const int n = Cislo(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 918 AND rtrim(refer) = :k"),
                        {{S("k"), S(sKod)}});
    ASSERT_GT(n, 0) << sKod;
    Formular(918, n, {{"pobocka", "00"}, {"platitel", sPlatitel}, {"ucet", "2612345607"}, {"DBbanka_refer", "1100"}});
  }

  // (A check box named in aPolia is ticked by Space.)
  // A new employee typed into his form, then his contract 1 of kind sDruh from
  // sZaciatok (its weekly hours sUvazok, none for an agreement) and its wage data:
  // monthly wage sMzda, health insurer sZp. His register number.
  int Zamestnanec(const char* sMeno, const char* sPriezvisko, const char* sNarodeny, const char* sRodne2,
                  const char* sZaciatok, const char* sDruh, const char* sUvazok, const char* sMzda, const char* sZp) {
    Formular(902, 0,
             {{"meno", sMeno}, {"priezvisko", sPriezvisko}, {"pohlavie", "Muž"}, {"datum_nar", sNarodeny},
              {"rodne2", sRodne2}});
    const int nPracovnik = Cislo(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 902 AND nazov LIKE :n"),
                                 {{S("n"), S(sPriezvisko) + u'%'}});
    EXPECT_GT(nPracovnik, 0) << s.Messages().toStdString();
    const TSYS_Params p{{S("p"), nPracovnik}};
    TPolia aZmluva{{"zmluva", "1"}, {"DButvar_refer", "001"}, {"zac_ppv", sZaciatok}, {"DBdruh_ppv_refer", sDruh}};
    if (*sUvazok)
      aZmluva.append(std::pair<const char*, const char*>{"uvazok", sUvazok});
    Formular(924, Cislo(S("SELECT cislo_subjektu FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik = :p"), p), aZmluva,
             [](TSYS_SubjektForm& f) { TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier); });
    Formular(922, Cislo(S("SELECT cislo_subjektu FROM ksz.mzd_mzdove_udaje_hlavicka WHERE pracovnik = :p"), p),
             {{"DBzdr_poist_refer", sZp}, {"mesacna_mzda", sMzda}});
    return nPracovnik;
  }

  // The child born on sNarodene typed into the employee's children record, claimed
  // for the tax bonus.
  void Dieta(int nPracovnik, const char* sNarodene) {
    Formular(904, Cislo(S("SELECT cislo_subjektu FROM ksz.mzd_deti_hlavicka WHERE pracovnik = :p"), {{S("p"), nPracovnik}}),
             {{"meno", "Ján"}, {"pohlavie", "Muž"}, {"dat_nar", sNarodene}, {"rc", "0007"}, {"bonus", "A"}},
             [](TSYS_SubjektForm& f) { TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier); });
  }

  // The month's gross wages of the employee's contract 1: a line of wage type 170 of
  // sSuma typed into the month's gross-wage record, an agreement's days all marked.
  void HrubaMzda(int nPracovnik, int nMesiac, const char* sSuma, bool bDohoda) {
    const int nHlavicka = Cislo(S("SELECT h.cislo_subjektu FROM ksz.mzd_prijem_hlavicka h JOIN ksz.subjekty s USING "
                                  "(cislo_subjektu) WHERE h.pracovnik = :p AND h.mesiac = :m AND h.stale = 'N' AND s.rok = 2026"),
                                {{S("p"), nPracovnik}, {S("m"), nMesiac}});
    ASSERT_GT(nHlavicka, 0) << nMesiac;
    TMZD_HrubeMzdyForm f;
    ASSERT_TRUE(f.FRetrieve(nHlavicka)) << s.Messages().toStdString();
    f.resize(1150, 760);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    if (bDohoda) {
      f.btnCelyMesiac->setFocus(Qt::TabFocusReason);
      QTest::keyClick(f.btnCelyMesiac, Qt::Key_Space);
    }
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << s.Messages().toStdString();
    TKlavesnica::Napis(f.DBDm_refer, S("170"), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(f.DBSuma, S(sSuma), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << s.Messages().toStdString();
    f.hide();
  }

  // The report dialog of class TDialog as the employees' overview launches it, shown.
  template <class TDialog>
  std::unique_ptr<TDialog> Dialog() {
    auto p = std::make_unique<TDialog>();
    p->FormCreate();
    EXPECT_TRUE(p->FInit(902, 902)) << s.Messages().toStdString();
    EXPECT_TRUE(TKlavesnica::Zobraz(*p));
    return p;
  }

  // The monthly report to the health insurer of code sKod of month nMesiac issued on
  // sVystavenie, its main page printed to PDF; the text of the page.
  QString ZdravotnyVykaz(const char* sKod, int nMesiac, const char* sVystavenie) {
    s.prompter.aMessages.clear();
    const auto d = Dialog<TREP_MZDZdravPoistForm>();
    const int nZp = d->cmbZostava->findText(S(sKod) + S(" - "), Qt::MatchStartsWith);
    EXPECT_GE(nZp, 0) << sKod;
    EXPECT_TRUE(TKlavesnica::Vyber(d->cmbZostava, d->cmbZostava->itemText(nZp), TKlavesnica::TOdchod::Tab));
    TKlavesnica::Napis(d->edtDatumVykazu, S(sVystavenie), TKlavesnica::TOdchod::Tab);
    EXPECT_TRUE(TKlavesnica::Vyber(d->cmbDo, GetNazovMesiaca(nMesiac), TKlavesnica::TOdchod::Tab));
    TSYS_ReportForm host;
    const QString sPdf = home.File(S("vykaz_zp_%1.pdf").arg(S(sKod)));
    TlacDoPdf(*d, host, s.prompter, sPdf);
    EXPECT_EQ(s.Messages(), QString()) << sKod;
    return QFile::exists(sPdf) ? PdfText(sPdf) : QString();
  }

  // Function nFunkcia of the computed pay run from the menu, its dialog confirmed by
  // Enter on OK; the function log and messages.
  QString Funkcia(int nFunkcia, const char* sNazov) {
    return SpustiFunkciuZMenu<TFNC_ParamForm>(s, 931, nFunkcia, S(sNazov), [](TFNC_ParamForm& d) {
      auto* pOK = d.findChild<QPushButton*>(S("btnOK"));
      ASSERT_NE(pOK, nullptr);
      pOK->setFocus();
      QTest::keyClick(pOK, Qt::Key_Return);
    });
  }
};

} // namespace

// A firm created on 1 January 2026 pays an agreement on work performance of 400.00
// and an employment of 1 800.00 whose child turns 18 in March, January to April
// computed and closed month by month: the agreement pays every contribution of a
// regular income, the bonus share after the birthday is 0.00, January has 20 working
// days and 2 holidays on weekdays, which the contracts' month fund of 22 days counts.
// An employment of 1 200.00 at the third insurer begins on 1 March. Then, as the clerk
// reports the months afterwards: April's report to each insurer printed, and each
// month's premium report to the agency written and valid against its schema.
TEST(MZD_PrvyRokMiezd, FourMonthsOfANewFirm) {
  TNovaFirma f;
  // The clerk opens the payroll's employees first, which makes the year's calendar.
  {
    THlavneOkno okno(f.s.db);
    ASSERT_NE(okno.Otvor(902), nullptr) << f.s.Messages().toStdString();
  }
  EXPECT_EQ(f.Text(S("SELECT concat_ws('|', l.mzdy_mesiac, k.dnipr, k.dnisv) FROM ksz.lokal_param l, ksz.mzd_kalendar k "
                     "JOIN ksz.subjekty s USING (cislo_subjektu) WHERE l.rok = 2026 AND s.rok = 2026 AND k.mesiac = 1")),
            S("1|20|2"));
  // The unit of the contracts, with its activity.
  f.Formular(4, 0, {{"refer", "01"}, {"nazov", "Správa"}});
  f.Formular(3, 0, {{"refer", "001"}, {"nazov", "Správa"}}, [](TSYS_SubjektForm& u) {
    TKlavesnica::Skratka(&u, Qt::Key_N, Qt::ControlModifier);
    TKlavesnica::Napis(u.findChild<QWidget*>(S("DBokruh_refer")), S("01"), TKlavesnica::TOdchod::Tab);
  });
  for (const auto& [sKod, sPlatitel] : {std::pair{"24", "2400000024"}, {"25", "2500000025"}, {"27", "2700000027"}})
    f.Poistovna(sKod, sPlatitel);
  // What the reports to the insurers and the agency take from the firm: its IČO, and
  // from the payroll configuration the employer's variable symbol at the agency, the
  // payroll account (its IBAN made of it), the pay day and the reports' day, the
  // payroll office's person.
  EXPECT_EQ(f.Karta<TUCT_FirmaForm>({{"ico", "36123456"}}), QString());
  EXPECT_EQ(f.Karta<TMZD_KonfigModulForm>({{"icz", "1234567890"},
                                          {"DBbanka_refer", "1100"},
                                          {"ucet", "2612345607"},
                                          {"denvyp", "15"},
                                          {"denvys", "20"},
                                          {"fo_priezvisko", "Mzdárová"},
                                          {"fo_meno", "Eva"},
                                          {"fo_tel", "0905123456"},
                                          {"fo_mail", "mzdy@novafirma.sk"}}),
            QString());
  EXPECT_EQ(f.Text(S("SELECT concat_ws('|', icz, iban, denvyp, denvys, fo_priezvisko) FROM ksz.mzd_konfig_modul "
                     "WHERE rok = 2026")),
            S("1234567890|SK9811000000002612345607|15|20|Mzdárová"));
  const int nDohoda = f.Zamestnanec("Peter", "Dohodár", "07.05.1990", "0008", "01.01.2026", "005", "", "400", "27");
  const int nZamestnanec = f.Zamestnanec("Ján", "Stály", "12.02.1980", "0005", "01.01.2026", "001", "40", "1800", "25");
  f.Dieta(nZamestnanec, "15.03.2008");
  EXPECT_EQ(f.Text(S("SELECT string_agg(concat_ws('|', rtrim(d.refer), d.nazov, p.mprfodni::numeric(9,0)), ' ' "
                     "ORDER BY h.pracovnik) FROM ksz.mzd_zmluvy_polozka p JOIN ksz.mzd_zmluvy_hlavicka h USING "
                     "(cislo_subjektu) JOIN ksz.subjekty d ON d.cislo_subjektu = p.druh_ppv")),
            S("005|Dohoda o vykonaní práce|22 001|Pracovný pomer|22"));

  int nNovy = 0;
  for (int nMesiac = 1; nMesiac <= 4; ++nMesiac) {
    SCOPED_TRACE(nMesiac);
    SYS_Global->SetCurDate(QDate(2026, nMesiac, 1).addMonths(1).addDays(-1));
    // An employee insured at the third insurer joins on 1 March.
    if (nMesiac == 3)
      nNovy = f.Zamestnanec("Marek", "Nový", "15.07.1985", "0003", "01.03.2026", "001", "40", "1200", "24");
    f.HrubaMzda(nDohoda, nMesiac, "400", true);
    f.HrubaMzda(nZamestnanec, nMesiac, "1800", false);
    if (nNovy)
      f.HrubaMzda(nNovy, nMesiac, "1200", false);
    const QString sVypocet = f.Funkcia(TMZD_VypocetPrehlad::nFunkciaVypocet, "Výpočet miezd");
    EXPECT_TRUE(sVypocet.endsWith(S("Funkcia bola úspešne dokončená !"))) << sVypocet.toStdString();
    const QString sUzavierka = f.Funkcia(TMZD_VypocetPrehlad::nFunkciaUzavierka, "Uzávierka mesiaca");
    EXPECT_TRUE(sUzavierka.endsWith(S("Funkcia bola úspešne dokončená !"))) << sUzavierka.toStdString();
  }
  // The agreement on work performance pays every contribution of a regular income
  // of 400.00, the employment likewise of 1 800.00 with the short-time-work fund:
  // employee's health, sickness, old-age, disability, unemployment; employer's the
  // same, guarantee, reserve fund, accident, short-time work.
  EXPECT_EQ(f.Text(S("SELECT string_agg(concat_ws('|', s.nazov, u.mesiac, u.rozsahsp, concat_ws('/', u.fond_zdr, u.fond_nem, "
                     "u.fond_sta, u.fond_inv, u.fond_nez), concat_ws('/', u.fond_zdr_pod, u.fond_nem_pod, u.fond_sta_pod, "
                     "u.fond_inv_pod, u.fond_nez_pod, u.fond_gar_pod, u.fond_rez_pod, u.fond_ura_pod, u.fond_pfp_pod)), ' ' "
                     "ORDER BY s.nazov, u.mesiac) FROM (SELECT pracovnik, mesiac, rozsahsp, "
                     "fond_zdr::numeric(9,2), fond_nem::numeric(9,2), fond_sta::numeric(9,2), fond_inv::numeric(9,2), "
                     "fond_nez::numeric(9,2), fond_zdr_pod::numeric(9,2), fond_nem_pod::numeric(9,2), "
                     "fond_sta_pod::numeric(9,2), fond_inv_pod::numeric(9,2), fond_nez_pod::numeric(9,2), "
                     "fond_gar_pod::numeric(9,2), fond_rez_pod::numeric(9,2), fond_ura_pod::numeric(9,2), "
                     "fond_pfp_pod::numeric(9,2) FROM ksz.mzd_uvazok) u JOIN ksz.subjekty s ON s.cislo_subjektu = u.pracovnik "
                     "WHERE u.mesiac IN (1, 4)")),
            S("Dohodár Peter|1|1111111|20.00/5.60/16.00/12.00/4.00|44.00/5.60/56.00/12.00/2.00/1.00/19.00/3.20/0.00 "
              "Dohodár Peter|4|1111111|20.00/5.60/16.00/12.00/4.00|44.00/5.60/56.00/12.00/2.00/1.00/19.00/3.20/0.00 "
              "Nový Marek|4|1111111|60.00/16.80/48.00/36.00/12.00|132.00/16.80/168.00/36.00/6.00/3.00/57.00/9.60/6.00 "
              "Stály Ján|1|1111111|90.00/25.20/72.00/54.00/18.00|198.00/25.20/252.00/54.00/9.00/4.50/85.50/14.40/9.00 "
              "Stály Ján|4|1111111|90.00/25.20/72.00/54.00/18.00|198.00/25.20/252.00/54.00/9.00/4.50/85.50/14.40/9.00"));
  // The bonus of a child of 15 to 18 for January to March; April, after the 18th
  // birthday on 15 March, stores 0.00, not an empty month.
  EXPECT_EQ(f.Text(S("SELECT concat_ws('|', m1::numeric(9,2), m2::numeric(9,2), m3::numeric(9,2), coalesce(m4::numeric(9,2)::text, "
                     "'empty'), coalesce(m5::text, 'empty')) FROM ksz.mzd_danovy_bonus")),
            S("50.00|50.00|50.00|0.00|empty"));

  // April's report to each insurer, issued on 20 May and printed: its heading, the
  // firm, the account, the totals (the insured, their days, the income, the base, the
  // advances of the employer at 11 % and of the employee at 5 %, the firm's employees)
  // and the rows of its one employee, line by line as the page shows them.
  const struct {
    const char *sKod, *sPlatitel, *sVystavenie, *sRc, *sPrijem, *sPodnik, *sZamestnanec;
  } aZp[] = {{"24", "2400000024", "20.05.2026", "8507150003", "1 200,00", "132,00", "60,00"},
             {"25", "2500000025", "20052026", "8002120005", "1 800,00", "198,00", "90,00"},
             {"27", "2700000027", "20.05.2026", "9005070008", "400,00", "44,00", "20,00"}};
  for (const auto& zp : aZp) {
    SCOPED_TRACE(zp.sKod);
    QStringList aRiadky;
    for (const QString& sRiadok : f.ZdravotnyVykaz(zp.sKod, 4, "20.05.2026").split(u'\n'))
      if (!sRiadok.simplified().isEmpty())
        aRiadky << sRiadok.simplified();
    const QString sPrijem = S(zp.sPrijem), sPodnik = S(zp.sPodnik), sZamestnanec = S(zp.sZamestnanec);
    EXPECT_EQ(aRiadky, QStringList({S(zp.sKod) + S("00 ") + S(zp.sPlatitel) + S(" N 01042026 30042026"), S("Nová firma s.r.o."),
                                    S("36123456 %1 15").arg(S(zp.sVystavenie)), S("Tatra banka, a.s. 2612345607 1100"),
                                    S("1"), S("1"), S("0"), S("30"), sPrijem, sPrijem, sPodnik, sZamestnanec, S("3"),
                                    S("1 %1 30 %2 %2 %3 %4").arg(S(zp.sRc), sPrijem, sPodnik, sZamestnanec),
                                    S("2 0 0,00 0,00 0,00 0,00"), S("1"), S("Spracoval: KOLMAR.VEXO")}));
  }

  // Each month's premium report to the agency, written and valid against its schema:
  // the employees of the month and the total premium of both parties (136.40 of the
  // agreement, 622.80 of the employment of 1 800.00, 415.20 of the one of 1 200.00).
  const auto d = f.Dialog<TREP_MZDSocPoistForm>();
  TKlavesnica::Napis(d->edtVyplnil, S("Eva Mzdárová"), TKlavesnica::TOdchod::Tab);
  for (const auto& [nMesiac, sSpolu, nZamestnancov] :
       {std::tuple{1, "759.20", 2}, {2, "759.20", 2}, {3, "1174.40", 3}, {4, "1174.40", 3}}) {
    SCOPED_TRACE(nMesiac);
    f.s.prompter.aMessages.clear();
    ASSERT_TRUE(TKlavesnica::Vyber(d->cmbDo, GetNazovMesiaca(nMesiac), TKlavesnica::TOdchod::Tab));
    d->btnExport->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->btnExport, Qt::Key_Space);
    const QString sSubor = f.home.File(S("XML/%1_MVPP_2026%2_R.xml").arg(GetNazovDatabazy()).arg(nMesiac, 2, 10, QLatin1Char('0')));
    ASSERT_EQ(f.s.Messages(), S("Cez elektronickú podateľňu SP (EZU) treba odoslat súbor: \r\r") + sSubor);
    EXPECT_EQ(XsdError(sSubor, S("MVPP-v2026.xsd")), QString());
    const QString sXml = QString::fromUtf8(FileContent(sSubor));
    EXPECT_TRUE(sXml.contains(S("<spoluPoistne>%1</spoluPoistne>").arg(S(sSpolu)))) << sXml.toStdString();
    EXPECT_TRUE(sXml.contains(S("<obdobie>%1</obdobie>").arg(S("%1").arg(nMesiac, 2, 10, QLatin1Char('0')) + S("2026"))));
    EXPECT_TRUE(sXml.contains(S("<denVyplaty>15.%1.2026</denVyplaty>").arg(nMesiac + 1, 2, 10, QLatin1Char('0'))));
    EXPECT_EQ(sXml.count(S("<poistneZamestnanca ")), nZamestnancov);
    EXPECT_TRUE(sXml.contains(S("<iban>SK9811000000002612345607</iban>")));
  }
}
