#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "payroll/inputs/MZD_HrubeMzdyForm.h"

#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TPolia = QList<std::pair<const char*, const char*>>;

// A firm the program has just created with payroll and 2026 as its first year.
// Everything else the clerk types: a unit with its activity, the insurers' payer
// numbers, two employees with their contracts, wage data and a child, and each
// month's gross wages.
struct TNovaFirma {
  TClientSession s{TSYS_NovaDatabaza{2026, true, true, false, true, false, S("Nová firma s.r.o.")}};

  TNovaFirma() { SYS_Global->SetCurDate(QDate(2026, 1, 31)); }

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
    for (const auto& [sEditor, sText] : aPolia) {
      QWidget* pEditor = p->findChild<QWidget*>(S(sEditor));
      ASSERT_NE(pEditor, nullptr) << nTrieda << " " << sEditor;
      if (auto* pZnak = qobject_cast<QCheckBox*>(pEditor)) {
        pZnak->setFocus(Qt::TabFocusReason);
        QTest::keyClick(pZnak, Qt::Key_Space);
      } else if (auto* pCombo = qobject_cast<QComboBox*>(pEditor))
        ASSERT_TRUE(TKlavesnica::Vyber(pCombo, S(sText), TKlavesnica::TOdchod::Tab)) << sEditor;
      else
        TKlavesnica::Napis(pEditor, S(sText), TKlavesnica::TOdchod::Tab);
    }
    TKlavesnica::Skratka(p.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(p->Hlavicka.State(), TDataSetState::Browse) << nTrieda << ": " << s.Messages().toStdString();
    p->hide();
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
  // 1 January (its weekly hours sUvazok, none for an agreement) and its wage data:
  // monthly wage sMzda, health insurer sZp. His register number.
  int Zamestnanec(const char* sMeno, const char* sPriezvisko, const char* sNarodeny, const char* sRodne2,
                  const char* sDruh, const char* sUvazok, const char* sMzda, const char* sZp) {
    Formular(902, 0,
             {{"meno", sMeno}, {"priezvisko", sPriezvisko}, {"pohlavie", "Muž"}, {"datum_nar", sNarodeny},
              {"rodne2", sRodne2}});
    const int nPracovnik = Cislo(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 902 AND nazov LIKE :n"),
                                 {{S("n"), S(sPriezvisko) + u'%'}});
    EXPECT_GT(nPracovnik, 0) << s.Messages().toStdString();
    const TSYS_Params p{{S("p"), nPracovnik}};
    TPolia aZmluva{{"zmluva", "1"}, {"DButvar_refer", "001"}, {"zac_ppv", "01.01.2026"}, {"DBdruh_ppv_refer", sDruh}};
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
  const int nDohoda = f.Zamestnanec("Peter", "Dohodár", "07.05.1990", "0008", "005", "", "400", "27");
  const int nZamestnanec = f.Zamestnanec("Ján", "Stály", "12.02.1980", "0005", "001", "40", "1800", "25");
  f.Dieta(nZamestnanec, "15.03.2008");
  EXPECT_EQ(f.Text(S("SELECT string_agg(concat_ws('|', rtrim(d.refer), d.nazov, p.mprfodni::numeric(9,0)), ' ' "
                     "ORDER BY h.pracovnik) FROM ksz.mzd_zmluvy_polozka p JOIN ksz.mzd_zmluvy_hlavicka h USING "
                     "(cislo_subjektu) JOIN ksz.subjekty d ON d.cislo_subjektu = p.druh_ppv")),
            S("005|Dohoda o vykonaní práce|22 001|Pracovný pomer|22"));

  for (int nMesiac = 1; nMesiac <= 4; ++nMesiac) {
    SCOPED_TRACE(nMesiac);
    SYS_Global->SetCurDate(QDate(2026, nMesiac, 1).addMonths(1).addDays(-1));
    f.HrubaMzda(nDohoda, nMesiac, "400", true);
    f.HrubaMzda(nZamestnanec, nMesiac, "1800", false);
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
              "Stály Ján|1|1111111|90.00/25.20/72.00/54.00/18.00|198.00/25.20/252.00/54.00/9.00/4.50/85.50/14.40/9.00 "
              "Stály Ján|4|1111111|90.00/25.20/72.00/54.00/18.00|198.00/25.20/252.00/54.00/9.00/4.50/85.50/14.40/9.00"));
  // The bonus of a child of 15 to 18 for January to March; April, after the 18th
  // birthday on 15 March, stores 0.00, not an empty month.
  EXPECT_EQ(f.Text(S("SELECT concat_ws('|', m1::numeric(9,2), m2::numeric(9,2), m3::numeric(9,2), coalesce(m4::numeric(9,2)::text, "
                     "'empty'), coalesce(m5::text, 'empty')) FROM ksz.mzd_danovy_bonus")),
            S("50.00|50.00|50.00|0.00|empty"));
}
