#include "payroll/closing/FNC_MzdVypTarifForm.h"
#include "payroll/employees/MZD_MzdoveUdajePrehlad.h"
#include "payroll/closing/MZD_TarifyDPN.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// The period from the later of 1 January and the contract's start, less the days
// left out (never below 0), the bases cut and rounded up, the tariffs to the even
// ten-thousandth.
TEST(MZD_TarifyDPN, TheFiguresOfOneEmployee) {
  struct TCase {
    QDate dZac;
    const char *sVym, *sVylucene;
    QDate dOd;
    const char *sDni, *sMes, *sDen, *sN, *sV;
  } const aCases[] = {
      {QDate(2025, 3, 1), "12345.60", "0", QDate(2025, 3, 1), "306", "1227.17", "40.3451", "10.0863", "22.1898"},
      {QDate(2024, 1, 1), "1800", "10", QDate(2025, 1, 1), "355", "154.23", "5.0705", "1.2676", "2.7888"},
      {QDate(2025, 7, 1), "0", "0", QDate(2025, 7, 1), "184", "0", "0", "0", "0"},
      {QDate(), "100", "400", QDate(2025, 1, 1), "0", "0", "0", "0", "0"},
      {QDate(2025, 1, 1), "100", "362.5", QDate(2025, 1, 1), "2.5", "1216.67", "40", "10", "22"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sVym);
    const TMZD_TarifyDPN::TTarify t = TMZD_TarifyDPN::Vypocitaj(2026, c.dZac, C(c.sVym), C(c.sVylucene));
    EXPECT_EQ(t.dOd, c.dOd);
    EXPECT_EQ(t.dDo, QDate(2025, 12, 31));
    EXPECT_EQ(t.nDni, C(c.sDni));
    EXPECT_EQ(t.nVymZakl, C(c.sVym));
    EXPECT_EQ(t.nMesZakl, C(c.sMes));
    EXPECT_EQ(t.nDenZakl, C(c.sDen));
    EXPECT_EQ(t.nTarifN, C(c.sN));
    EXPECT_EQ(t.nTarifV, C(c.sV));
  }
}

namespace {

// March 2026 the payroll month, 2025 closed. "100": main contract from 1 March 2025
// with sick-pay bases of 1 234.56 in each month from March to December; "200": since
// 2024, 1 000.00 in January with 10 days left out, then a long-term unemployed's
// main contract paid 800.00 gross in February and 500.00 in March without calendar
// days; "300" set by hand; "400" not computed. Each has a sick-leave record of March.
struct TMarec {
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  TMzdyZamestnanci::TZamestnanec a = Zamestnanec("100", QDate(2025, 3, 1)), b = Zamestnanec("200", QDate(2024, 1, 1)),
                                 c = Zamestnanec("300", QDate(2024, 1, 1)), d = Zamestnanec("400", QDate(2024, 1, 1), "N");
  TMarec() {
    t.owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2025, 'N', 'A'), (2026, 'N', 'N') "
                   "ON CONFLICT (rok) DO UPDATE SET mzdy = excluded.mzdy"));
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    for (int n = 3; n <= 12; ++n)
      Mesiac(a, n, "1234.56");
    Mesiac(b, 1, "1000", "N", "0", "31", "10");
    Mesiac(b, 2, "0", "A", "800", "28");
    Mesiac(b, 3, "0", "A", "500", "0");
    Mesiac(c, 1, "999");
    Mesiac(d, 1, "999");
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET sposob = 'R', tarif_n = 1.5, tarif_v = 2.5 WHERE cislo_subjektu = :m"),
                 {{S("m"), c.nMzdoveUdaje}});
  }
  TMzdyZamestnanci::TZamestnanec Zamestnanec(const char* sRefer, const QDate& dZac, const char* sPocitat = "A") {
    const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S(sRefer));
    m.Zmluva(z, 1, S("001"), dZac);
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_subjektu = :z"), {{S("z"), z.nZmluvy}});
    m.MzdoveUdaje(z, 1, S(sPocitat));
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET sposob = 'A' WHERE cislo_subjektu = :m"), {{S("m"), z.nMzdoveUdaje}});
    m.Hlavicka(909, S("ksz.mzd_dnp_hlavicka"), {{S("pracovnik"), z.nPracovnik}, {S("mesiac"), 3}, {S("typ"), 1}});
    return z;
  }
  // The computed pay of month nMesiac of 2025 and the main contract's result.
  void Mesiac(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, const char* sNem, const char* sDlho = "N",
              const char* sBrutto = "0", const char* sKal = "30", const char* sPk = "0") {
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zakfond_nem, brutto_d, d_kal, d_pk) "
                   "VALUES (:v, :mesiac, :p, 1, :nem, :brutto, :kal, :pk)"),
                 {{S("v"), m.Register(931, 2025, S("V"))}, {S("mesiac"), nMesiac}, {S("p"), z.nPracovnik},
                  {S("nem"), S(sNem)}, {S("brutto"), S(sBrutto)}, {S("kal"), S(sKal)}, {S("pk"), S(sPk)}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, dlho_nezam) "
                   "VALUES (:u, :mesiac, :p, 1, 'A', :dlho)"),
                 {{S("u"), m.Register(930, 2025, S("U"))}, {S("mesiac"), nMesiac}, {S("p"), z.nPracovnik}, {S("dlho"), S(sDlho)}});
  }
  // The wage-data line's sick-pay columns and the sick-leave record's tariffs.
  QString Riadok(const TMzdyZamestnanci::TZamestnanec& z) {
    return t.owner
        .Value(S("SELECT concat_ws(':', p.od_dpn, p.do_dpn, p.pocet_dni, trim_scale(p.vym_zakl), trim_scale(p.mes_zakl), "
                 "trim_scale(p.den_zakl), p.tarif_n, p.tarif_v, p.sposob, p.posledny_vyp IS NOT NULL, d.tarif_n, d.tarif_v) "
                 "FROM ksz.mzd_mzdove_udaje_polozka p, ksz.mzd_dnp_hlavicka d "
                 "WHERE p.cislo_subjektu = :m AND d.pracovnik = :p AND d.mesiac = 3"),
               {{S("m"), z.nMzdoveUdaje}, {S("p"), z.nPracovnik}})
        .toString();
  }
  QString Vsetky() { return QStringList{Riadok(a), Riadok(b), Riadok(c), Riadok(d)}.join(S(" | ")); }
  // The clerk runs function 74 from the wage-data overview and confirms by Enter on OK.
  QString Spusti() {
    return SpustiFunkciuZMenu<TFNC_MzdVypTarifForm, TMZD_MzdoveUdajePrehlad>(
        t, 922, TMZD_MzdoveUdajePrehlad::nFunkciaTarify, S("Výpočet taríf DPN"), [](TFNC_MzdVypTarifForm& dlg) {
          EXPECT_EQ(dlg.windowTitle(), S("Výpočet taríf DPN"));
          EXPECT_EQ(dlg.lblTarget->text(), S("na rok 2026 zo mzdových údajov"));
          EXPECT_EQ(dlg.lblSource->text(), S("roka 2025."));
          EXPECT_EQ(dlg.btnCancel->text(), S("Skonči"));
          EXPECT_EQ(dlg.tblParams.FieldByName(S("MESIAC")).AsInteger(), 3);
          dlg.btnOK->setFocus();
          QTest::keyClick(dlg.btnOK, Qt::Key_Return);
        });
  }
};

} // namespace

// The clerk recomputes the tariffs of 2026: the Part's employee from 1 March 2025
// gets 306 days, 40.3451, 10.0863 and 22.1898; the long-term unemployed's months
// count their gross pay, or nothing without calendar days; the line set by hand
// and the one not computed keep theirs, and so do their sick-leave records.
TEST(MZD_TarifyDPN, TheClerkRecomputesTheTariffs) {
  TMarec f;
  const QString sC = f.Riadok(f.c), sD = f.Riadok(f.d);
  const QString s = f.Spusti();
  EXPECT_TRUE(s.endsWith(S("Funkcia bola úspešne dokončená !"))) << s.toStdString();
  EXPECT_EQ(f.Riadok(f.a), S("2025-03-01:2025-12-31:306:12345.6:1227.17:40.3451:10.0863:22.1898:A:t:10.0863:22.1898"));
  EXPECT_EQ(f.Riadok(f.b), S("2025-01-01:2025-12-31:355:1800:154.23:5.0705:1.2676:2.7888:A:t:1.2676:2.7888"));
  EXPECT_EQ(f.Riadok(f.c), sC);
  EXPECT_EQ(f.Riadok(f.d), sD);
}

// Run as the year closing runs it, the line set by hand is recomputed too and
// marked computed; a second run gives the same.
TEST(MZD_TarifyDPN, EveryLineWhenTheClosingAsks) {
  TMarec f;
  for (int i = 0; i < 2; ++i) {
    SYS_Error->Reset();
    EXPECT_TRUE(TMZD_TarifyDPN::Prepocitaj(2026, 3, true)) << f.t.Messages().toStdString();
    EXPECT_EQ(f.Riadok(f.c), S("2025-01-01:2025-12-31:365:999:83.25:2.737:0.6842:1.5054:A:t:0.6842:1.5054"));
  }
}

// An employee without a sick-leave record in the month fails the run with the
// record's message, and no line keeps a new value; so do the year's states.
TEST(MZD_TarifyDPN, FailuresChangeNothing) {
  TMarec f;
  const QString sPred = f.Vsetky();
  f.t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE cislo_subjektu = (SELECT cislo_subjektu FROM ksz.mzd_dnp_hlavicka "
                   "WHERE pracovnik = :p)"),
                 {{S("p"), f.b.nPracovnik}});
  const QString sBez = f.Riadok(f.a);
  SYS_Error->Reset();
  EXPECT_FALSE(TMZD_TarifyDPN::Prepocitaj(2026, 3, false));
  EXPECT_TRUE(f.t.Messages().contains(S("Chyba - počet načítaných záznamov je 0 (trieda 909) ! | Prepočet taríf nebol úspešný !")))
      << f.t.Messages().toStdString();
  EXPECT_EQ(f.Riadok(f.a), sBez);
  struct TStav {
    const char* sSql;
    const char* sText;
  } const aStavy[] = {
      {"UPDATE ksz.uzavierky SET mzdy = 'N' WHERE rok = 2025", "Predchádzajúci rok miezd nie je uzavretý, výpočet taríf nie je povolený !"},
      {"UPDATE ksz.uzavierky SET mzdy = 'A'", "Aktuálny rok miezd je uzavretý, výpočet taríf nie je povolený !"},
      {"UPDATE ksz.uzavierky SET mzdy = CASE rok WHEN 2025 THEN 'A' ELSE 'N' END; UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2026",
       "Posledný mesiac miezd je uzavretý, výpočet taríf nie je povolený !"},
  };
  for (const TStav& st : aStavy) {
    SCOPED_TRACE(st.sText);
    f.t.AsOwner(S(st.sSql));
    f.t.prompter.aMessages.clear();
    SYS_Error->Reset();
    EXPECT_FALSE(TMZD_TarifyDPN::Prepocitaj(2026, 3, false));
    EXPECT_TRUE(f.t.MessageTexts().contains(S(st.sText))) << f.t.Messages().toStdString();
    EXPECT_EQ(f.Riadok(f.c), sPred.split(S(" | ")).value(2));
  }
}
