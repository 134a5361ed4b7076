#include "payroll/engine/MZD_Vypocet.h"
#include "support/ClientSession.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// The engine's shared routines in April 2026 (30 days, 22 working days of the
// standard calendar), the contract of each case given by its start and end.
class MZD_Vypocet : public ::testing::Test {
protected:
  MZD_Vypocet() {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET zd_minzak = 1000, np_minzak = 0 WHERE rok = 2026"));
    v.sRok = S("2026");
    v.nAktMes = 4;
    v.NastavMesiac();
  }
  // The contract list of one row from dZac to dKon (invalid: no end).
  void Zmluva(const QDate& dZac, const QDate& dKon = QDate()) {
    v.QSelM = t.module.SQLConnect.Exec(S("SELECT CAST(:zac AS date) AS zac_ppv, CAST(:kon AS date) AS ukon_ppv"),
                                       {{S("zac"), dZac}, {S("kon"), dKon}});
    v.nSelM = 0;
  }
  QStringList Spravy() {
    QStringList a;
    for (const auto& s : t.prompter.aMessages)
      a << QString::fromLatin1(s.kind == TMsgKind::Warning ? "W:" : s.kind == TMsgKind::Info ? "I:" : "F:") + s.sText;
    t.prompter.aMessages.clear();
    return a;
  }

  TClientSession t;
  TMzdyZamestnanci m{t, 4};
  TMzdyVypocet vstupy{t, m};
  TMZD_Vypocet v;
};

} // namespace

TEST_F(MZD_Vypocet, MonthOfTheRun) {
  EXPECT_EQ(v.dDatumA, QDate(2026, 4, 1));
  EXPECT_EQ(v.dDatumZ, QDate(2026, 4, 30));
  EXPECT_EQ(v.nPocKalDni, Currency(30));
  EXPECT_EQ(v.nPocPracDni, Currency(22));
  EXPECT_EQ(v.nTyzUvazok, Currency(40));
}

// The amount for the contract's part of the month: whole cents a day, the whole
// amount for the whole month, after the days of absences that leave insurance out.
TEST_F(MZD_Vypocet, KratitPodlaZmluvy) {
  struct TCase {
    QDate dZac, dKon;
    bool bKratit, bPracovne;
    int nAbsencie; // calendar or working days of the absences
    const char *sSuma, *sVysledok;
  } aCases[] = {
      {QDate(2020, 1, 1), QDate(), true, false, 0, "1000.00", "1000.00"},
      {QDate(2026, 4, 21), QDate(), true, false, 0, "1000.00", "333.30"},
      {QDate(2026, 4, 16), QDate(), true, false, 0, "2000.00", "999.90"},
      {QDate(2026, 4, 16), QDate(), false, false, 0, "2000.00", "2000.00"},
      {QDate(2025, 1, 1), QDate(2026, 3, 31), true, false, 0, "2000.00", "0.00"},
      {QDate(2026, 4, 16), QDate(), true, true, 0, "2200.00", "1100.00"},
      {QDate(2020, 1, 1), QDate(2026, 4, 30), true, false, 5, "3000.00", "2500.00"},
      {QDate(2020, 1, 1), QDate(), true, true, 2, "2200.00", "2000.00"},
  };
  for (const TCase& c : aCases) {
    Zmluva(c.dZac, c.dKon);
    v.niPocKalDni = c.bPracovne ? 0 : c.nAbsencie;
    v.niPocPracDni = c.bPracovne ? c.nAbsencie : 0;
    EXPECT_EQ(v.KratitPodlaZmluvy(c.bKratit, c.bPracovne, C(c.sSuma)), C(c.sVysledok))
        << c.dZac.toString().toStdString() << " " << c.sSuma;
  }
}

// A part of a month by its days: whole cents a day, or the exact share rounded up
// and down to the cent; all the month's days give the whole amount.
TEST_F(MZD_Vypocet, KratitSumu) {
  EXPECT_EQ(TMZD_Vypocet::KratitSumuPodlaDni(true, 5, 2026, 30, C("1000.00")), C("967.50"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuPodlaDni(true, 5, 2026, 31, C("1000.00")), C("1000.00"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuPodlaDni(false, 5, 2026, 3, C("1000.00")), C("1000.00"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuHore(4, 2026, 7, C("100.00")), C("23.34"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuDole(4, 2026, 7, C("100.00")), C("23.33"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuHore(4, 2026, 10, C("100.00")), C("33.34"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuDole(4, 2026, 10, C("100.00")), C("33.33"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuHore(4, 2026, 30, C("100.00")), C("100.00"));
  EXPECT_EQ(TMZD_Vypocet::KratitSumuDole(2, 2026, 28, C("45.45")), C("45.45"));
}

// The minimum base of a fund for the contract's part of the month: 1 000.00 for
// health, 0 for sickness insurance in this configuration.
TEST_F(MZD_Vypocet, GetMinZaklad) {
  struct TCase {
    QDate dZac, dKon;
    bool bBezAbsencie, bPracovne, bBez251;
    int nAbsencie, n251;
    const char* sFond;
    const char* sVysledok;
  } aCases[] = {
      {QDate(2020, 1, 1), QDate(), false, false, false, 0, 0, "ZDR", "1000.00"},
      {QDate(2020, 1, 1), QDate(), false, false, false, 0, 0, "NEM", "0.00"},
      // Days of wage type 251 do not shorten the calendar ratio without the absences,
      {QDate(2020, 1, 1), QDate(), false, false, true, 0, 5, "ZDR", "1000.00"},
      // but leave no base when they cover all the contract's days,
      {QDate(2026, 4, 26), QDate(), false, false, true, 0, 5, "ZDR", "0.00"},
      // and shorten it with the absences.
      {QDate(2020, 1, 1), QDate(), true, false, true, 3, 3, "ZDR", "800.00"},
      {QDate(2020, 1, 1), QDate(), true, false, false, 30, 0, "ZDR", "0.00"},
      {QDate(2026, 4, 16), QDate(), false, true, false, 0, 0, "ZDR", "500.00"},
      {QDate(2026, 4, 16), QDate(), true, true, true, 4, 2, "ZDR", "227.30"},
  };
  for (const TCase& c : aCases) {
    Zmluva(c.dZac, c.dKon);
    v.niPocKalDni = v.niPocPracDni = c.nAbsencie;
    v.mnZD_vol = c.n251;
    EXPECT_EQ(v.GetMinZaklad(c.bBezAbsencie, c.bPracovne, S(c.sFond), c.bBez251), C(c.sVysledok))
        << c.dZac.toString().toStdString() << " " << c.sFond << " " << c.nAbsencie << "/" << c.n251;
  }
}

// A deduction comes off the pay into the bucket of its wage type's code; a code of
// no bucket is another deduction.
TEST_F(MZD_Vypocet, ZrazkaDoSkupiny) {
  struct TCase {
    const char* sKod;
    Currency TMZD_VypocetStav::*pSkupina;
  } aCases[] = {{"481", &TMZD_VypocetStav::mnPoist}, {"484", &TMZD_VypocetStav::mnEx},
                {"490", &TMZD_VypocetStav::mnZaloha_p}, {"491", &TMZD_VypocetStav::mnDan},
                {"492", &TMZD_VypocetStav::mnZvldan}, {"493", &TMZD_VypocetStav::mnFond_Zdr},
                {"498", &TMZD_VypocetStav::mnFond_Doc}, {"401", &TMZD_VypocetStav::mnNajom},
                {"402", &TMZD_VypocetStav::mnStrava}, {"499", &TMZD_VypocetStav::mnOstzr}};
  for (const TCase& c : aCases) {
    TMZD_Vypocet z;
    z.mnPlat = 1000;
    z.ZrazkaDoSkupiny(C("12.34"), S(c.sKod));
    EXPECT_EQ(z.*c.pSkupina, C("12.34")) << c.sKod;
    EXPECT_EQ(z.mnPlat, C("987.66")) << c.sKod;
    EXPECT_EQ(z.mnOstzr + z.mnPoist + z.mnEx + z.mnZaloha_p + z.mnDan + z.mnZvldan + z.mnFond_Zdr + z.mnFond_Doc +
                  z.mnNajom + z.mnStrava,
              C("12.34"))
        << c.sKod << ": one bucket only";
  }
}

// A log line is saved with the contract's line number and echoed as a warning, the
// amounts only when there are any; a line that cannot be saved fails, echoes
// nothing and keeps the number.
TEST_F(MZD_Vypocet, ZapisChybu) {
  const auto z = m.Zamestnanec(S("00007"));
  t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Kováč Ján' WHERE cislo_subjektu = :p"), {{S("p"), z.nPracovnik}});
  t.prompter.aMessages.clear();
  EXPECT_TRUE(v.ZapisChybu(S("Mzdy"), S("Chýbajú vstupy"), Currency(), Currency(), z.nPracovnik));
  EXPECT_TRUE(v.ZapisChybu(S("Pôžička"), S("Zrážka nebola zrazená celá"), C("1234.5"), C("65.5"), z.nPracovnik));
  EXPECT_EQ(Spravy(), QStringList({S("W:Pracovník: Kováč Ján - text: Mzdy - popis: Chýbajú vstupy"),
                                   S("W:Pracovník: Kováč Ján - zrazené: 1 234,50 - nezrazené: 65,50 - text: Pôžička - "
                                     "popis: Zrážka nebola zrazená celá")}));
  EXPECT_EQ(v.nRiadokChyby, 3);
  EXPECT_EQ(t.owner.Value(S("SELECT string_agg(c.riadok || ':' || c.text || ':' || c.zraz || ':' || c.nezraz || ':' || "
                            "s.rok || ':' || s.zlozka, ' ' ORDER BY c.riadok) FROM ksz.mzd_chyba c JOIN ksz.subjekty s "
                            "USING (cislo_subjektu) WHERE c.pracovnik = :p"),
                          {{S("p"), z.nPracovnik}})
                .toString(),
            S("1:Mzdy:0.0000:0.0000:2026:912 2:Pôžička:1234.5000:65.5000:2026:912"));

  t.owner.Exec(S("ALTER TABLE ksz.mzd_chyba ADD CONSTRAINT test_bez_x CHECK (text <> 'X')"));
  EXPECT_FALSE(v.ZapisChybu(S("X"), S("nič"), Currency(), Currency(), z.nPracovnik));
  const QStringList aSpravy = Spravy();
  ASSERT_FALSE(aSpravy.isEmpty());
  EXPECT_TRUE(aSpravy.back().startsWith(S("F:Chyba pri uložení chyby výpočtu !"))) << aSpravy.join(S(" | ")).toStdString();
  EXPECT_FALSE(aSpravy.join(S("|")).contains(S("W:")));
  EXPECT_EQ(v.nRiadokChyby, 3);
}
