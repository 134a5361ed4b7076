#include "money/HlavneOkno.h"
#include "payroll/engine/MZD_OdvodyPoistenia.h"
#include "payroll/engine/MZD_SumyZamestnanca.h"
#include "payroll/engine/FNC_MzdVypocetForm.h"
#include "payroll/engine/MZD_VypocetMiezd2023.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "support/ClientSession.h"
#include "support/FunkciaLog.h"
#include "support/ModalWindow.h"
#include "support/MzdyMzda.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// The computation of 2023 to 2025 with what it has computed kept for the test: the
// state of each contract after its scope and supplementary pension savings, and of
// each employee after his contracts and after his pay.
class TPozorovanyVypocet : public TMZD_VypocetMiezd2023 {
public:
  // Each contract before its limits; each employee after his contracts and after his pay.
  QList<TMZD_VypocetStav> aZmluvy, aZamestnanci, aVysledky;

protected:
  void ZvysokZmluvy() override {
    aZmluvy << TMZD_VypocetStav(*this);
    TMZD_VypocetMiezd2023::ZvysokZmluvy();
  }
  void ZvysokZamestnanca(const QList<TMZD_DanZamestnanca::TZrazka>& aZrazky,
                         const QList<TMZD_DanovyBonus::TDieta>& aDeti) override {
    aZamestnanci << TMZD_VypocetStav(*this);
    TMZD_VypocetMiezd2023::ZvysokZamestnanca(aZrazky, aDeti);
    aVysledky << TMZD_VypocetStav(*this);
  }
};

// A firm in May of year nRok (2024 unless told; 31 days), every pay to be
// computed, each employee with a line of the last computation's log and a health
// insurer:
//   00001 contracts 1 "N", 2 "A" (main), 3 "N", all of kind 001;
//   00002 a main contract with a 13th salary of 650.00, a withholding-taxed line of
//         250.00 at 19 %, 1 500.00 of basic wage into his supplementary pension
//         saving of 3 %, and 11 days of sickness;
//   00003 two 13th-salary lines of 300.00 on his main contract;
//   00004 a main agreement 003 with the agreements' deductible and 260.00 of wage;
//   00005 a main contract 001 with the relief for long-term unemployed and an
//         irregular income.
class TFirmaMaja {
public:
  explicit TFirmaMaja(int nRok = 2024) : nRok(nRok) {
    SYS_Global->sRok = QString::number(nRok);
    const TMzdyVypocet::TStlpce aFondy{{S("fzd"), S("A")}, {S("fne"), S("A")}, {S("fga"), S("A")},
                                       {S("fdo"), S("A")}, {S("fur"), S("A")}, {S("dza"), S("A")}};
    TMzdyVypocet::TStlpce aZakladna = aFondy;
    aZakladna << std::pair{S("hod"), QVariant(S("A"))} << std::pair{S("ine"), QVariant(S("A"))}
              << std::pair{S("ddp"), QVariant(S("A"))};
    nZakladna = vstupy.DruhMzdy(S("101"), aZakladna);
    TMzdyVypocet::TStlpce a13 = aFondy;
    a13 << std::pair{S("typ_spec"), QVariant(S("1"))};
    n13Plat = vstupy.DruhMzdy(S("105"), a13);
    nZrazkova = vstupy.DruhMzdy(S("110"), {{S("dza"), S("N")}, {S("dsa"), 19}});
    for (int i = 1; i <= 5; ++i) {
      z[i] = m.Zamestnanec(QStringLiteral("0000%1").arg(i));
      vstupy.MzdoveUdajeHlavicka(z[i], {{S("zdr_poist"), 1}});
      t.owner.Exec(S("INSERT INTO ksz.mzd_chyba (cislo_subjektu, pracovnik, riadok, text, popis) VALUES (:c, :p, 1, "
                     "'Mzdy', 'Staré')"),
                   {{S("c"), m.Register(912, nRok, QString::number(z[i].nPracovnik))}, {S("p"), z[i].nPracovnik}});
    }
    for (int n = 1; n <= 3; ++n)
      Zmluva(z[1], n, S("001"), n == 2 ? "A" : "N", {});
    vstupy.Prijem(z[1], 2, 5, nZakladna, C("1000.00"), 21, 168);

    Zmluva(z[2], 1, S("001"), "A", {{S("dlho_nezam"), S("N")}});
    vstupy.MzdoveUdajeHlavicka(z[2], {{S("zdr_poist"), 1}, {S("dochod_poist"), z[1].nPracovnik},
                                      {S("pre_prac"), S("%")}, {S("pre_prac_suma"), 3}});
    vstupy.Prijem(z[2], 1, 5, nZakladna, C("1500.00"), 10, 80);
    vstupy.Prijem(z[2], 1, 5, n13Plat, C("650.00"));
    vstupy.Prijem(z[2], 1, 5, nZrazkova, C("250.00"));
    vstupy.DNP(z[2], 5, 1, QDate(nRok, 5, 6), QDate(nRok, 5, 16), 11, 0, 9, 0);

    Zmluva(z[3], 1, S("001"), "A", {});
    vstupy.Prijem(z[3], 1, 5, n13Plat, C("300.00"));
    vstupy.Prijem(z[3], 1, 5, n13Plat, C("300.00"));

    Zmluva(z[4], 1, S("003"), "A", {{S("vynimka_dp"), S("A")}});
    vstupy.Prijem(z[4], 1, 5, nZakladna, C("260.00"), 4, 32);

    Zmluva(z[5], 1, S("001"), "A", {{S("dlho_nezam"), S("A")}, {S("np"), S("A")}});
    vstupy.Prijem(z[5], 1, 5, nZakladna, C("900.00"), 21, 168);

    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'"));
  }
  ~TFirmaMaja() { SYS_Global->sRok = S("2026"); }

  // A contract for the whole month and beyond, computed, marked main by sHlavna.
  void Zmluva(const TMzdyZamestnanci::TZamestnanec& zam, int nZmluva, const QString& sDruh, const char* sHlavna,
              TMzdyVypocet::TStlpce aStlpce) {
    aStlpce << std::pair{S("hlavna"), QVariant(S(sHlavna))};
    if (std::none_of(aStlpce.begin(), aStlpce.end(), [](const auto& c) { return c.first == QLatin1String("dlho_nezam"); }))
      aStlpce << std::pair{S("dlho_nezam"), QVariant(S("N"))};
    vstupy.Zmluva(m.Zmluva(zam, nZmluva, sDruh, QDate(2020, 1, 1), QDate(), 40), aStlpce);
    m.MzdoveUdaje(zam, nZmluva, S("A"), 0);
  }

  // Runs the computation headless with the dialog's choices; the function log's
  // rows, "Typ|Správa".
  QStringList Spusti(TPozorovanyVypocet& v, int nPracovnik = 0, bool bLenNevypocitane = true, int nAktMes = 5) {
    SYS_AuditLog->StartAudit();
    v.Vypocitaj({nAktMes, nPracovnik, bLenNevypocitane});
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sTyp + QLatin1Char('|') + r.sSprava;
    return a;
  }
  // The employees' computed-pay flags and the log's lines, "refer:flag" and "refer:text".
  QString Stav() {
    return t.owner
        .Value(S("SELECT (SELECT string_agg(rtrim(s.refer) || ':' || z.mz_vyp, ' ' ORDER BY s.refer) "
                 "FROM ksz.mzd_zakladne_udaje z JOIN ksz.subjekty s USING (cislo_subjektu)) || ' | ' || "
                 "coalesce((SELECT string_agg(rtrim(s.refer), ' ' ORDER BY s.refer) "
                 "FROM ksz.mzd_chyba c JOIN ksz.subjekty s ON s.cislo_subjektu = c.pracovnik), '')"))
        .toString();
  }
  // The contract states of employee i, in the order computed.
  QList<TMZD_VypocetStav> Zmluvy(const TPozorovanyVypocet& v, int i) const {
    QList<TMZD_VypocetStav> a;
    for (const TMZD_VypocetStav& s : v.aZmluvy)
      if (s.mnPracovnik == z[i].nPracovnik)
        a << s;
    return a;
  }

  const int nRok;
  TClientSession t;
  TMzdyZamestnanci m{t, 5, nRok};
  TMzdyVypocet vstupy{t, m};
  TMzdyZamestnanci::TZamestnanec z[6];
  int nZakladna = 0, n13Plat = 0, nZrazkova = 0;
  const QString sUspech = S("I|Výpočet miezd bol úspešne vykonaný !");
  const QString sNeuspech = S("E|Výpočet miezd nebol úspešný !");
  const QString sPred = S("00001:N 00002:N 00003:N 00004:N 00005:N | 00001 00002 00003 00004 00005");
};

class MZD_VypocetMiezd2023 : public ::testing::Test, public TFirmaMaja {};

} // namespace

// Every employee is shown in both passes and computed whole: a result per contract
// and his pay are saved, his pay marked computed; a failure of the third
// employee's pay save leaves nothing of the run.
TEST_F(MZD_VypocetMiezd2023, ComputesEveryEmployeeWholeOrNothingOnAFailedSave) {
  QStringList aPopisy;
  TSYS_Teplomer::Sleduj([&](const QString& s) { aPopisy << s; });
  TPozorovanyVypocet v;
  const QStringList aLog = Spusti(v);
  TSYS_Teplomer::Sleduj({});
  ASSERT_GE(aLog.size(), 2);
  EXPECT_EQ(aLog.front(), S("I|Zahájenie výpočtu miezd ..."));
  EXPECT_EQ(aLog.back(), sUspech) << aLog.join(S("\n")).toStdString();
  for (int i = 1; i <= 5; ++i) {
    const QString sZam = QStringLiteral("0000%1  0000%1").arg(i);
    EXPECT_TRUE(aPopisy.contains(S("Inicializácia - zamestnanec: ") + sZam)) << i;
    EXPECT_TRUE(aPopisy.contains(S("Výpočet - zamestnanec: ") + sZam)) << i;
  }
  EXPECT_EQ(v.aVysledky.size(), 5);
  EXPECT_TRUE(Stav().startsWith(S("00001:A 00002:A 00003:A 00004:A 00005:A | "))) << Stav().toStdString();
  const auto Pocet = [&](int nZlozka) {
    return t.owner.Value(S("SELECT count(*) FROM ksz.subjekty WHERE zlozka = :z AND rok = 2024"), {{S("z"), nZlozka}})
        .toInt();
  };
  EXPECT_EQ(Pocet(930), 7);
  EXPECT_EQ(Pocet(931), 5);
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);

  t.AsOwner(S("CREATE FUNCTION ksz.test_odmietni() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.pracovnik = %1 THEN RAISE EXCEPTION 'test: odmietnuté'; END IF; RETURN NEW; END $$;"
              "CREATE TRIGGER test_odmietni BEFORE INSERT ON ksz.mzd_vypocet FOR EACH ROW EXECUTE FUNCTION "
              "ksz.test_odmietni()")
                .arg(z[3].nPracovnik));
  t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'"));
  const QString sPredChybou = Stav();
  const QString sVysledky = S("SELECT string_agg(s.cislo_subjektu::text, ' ' ORDER BY s.cislo_subjektu) FROM "
                              "ksz.subjekty s WHERE s.zlozka IN (930, 931)");
  const QString sPredVysledky = t.owner.Value(sVysledky).toString();
  TPozorovanyVypocet v2;
  const QStringList aLog2 = Spusti(v2);
  EXPECT_EQ(aLog2.mid(std::max<qsizetype>(aLog2.size() - 2, 0)),
            QStringList({S("E|Chyba pri uložení záznamu do triedy vypočítanej mzdy !"), sNeuspech}))
      << aLog2.join(S("\n")).toStdString();
  EXPECT_EQ(Stav(), sPredChybou);
  EXPECT_EQ(t.owner.Value(sVysledky).toString(), sPredVysledky);
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
}

// The contracts marked "N" come before the main one, by number; two main contracts
// stop the run with the employee named.
TEST_F(MZD_VypocetMiezd2023, TheMainContractComesLastAndOnlyOneIsMain) {
  TPozorovanyVypocet v;
  Spusti(v, z[1].nPracovnik);
  const QString sPo = Stav();
  QList<int> aPoradie;
  for (const TMZD_VypocetStav& s : Zmluvy(v, 1))
    aPoradie << s.mnZmluva;
  EXPECT_EQ(aPoradie, QList<int>({1, 3, 2}));

  t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE zmluva = 3 AND cislo_subjektu = :z"),
               {{S("z"), z[1].nZmluvy}});
  TPozorovanyVypocet v2;
  const QStringList aLog = Spusti(v2, z[1].nPracovnik, false);
  EXPECT_EQ(aLog.mid(aLog.size() - 2),
            QStringList({S("E|Zamestnanec \"00001 - 00001\" má viac ako jednu zmluvu označenú ako hlavnú !"), sNeuspech}))
      << aLog.join(S("\n")).toStdString();
  EXPECT_TRUE(v2.aZmluvy.isEmpty());
  EXPECT_EQ(Stav(), sPo);
}

// What the income lines, the absences and the contract kind give each main
// contract: the 13th salary's exempt 500.00 per line, the withholding tax, the
// insured days less the absences (and the month's days shortened by all of a
// sickness, as up to 2025), the agreement's deductible and scope, the long-term
// unemployed person's type and scope, and the supplementary pension saving.
TEST_F(MZD_VypocetMiezd2023, IncomeLinesAbsencesAndScopeOfEachContract) {
  TPozorovanyVypocet v;
  Spusti(v);
  const auto Hlavna = [&](int i) {
    const QList<TMZD_VypocetStav> a = Zmluvy(v, i);
    return a.isEmpty() ? TMZD_VypocetStav() : a.back();
  };
  const auto Zamestnanec = [&](int i) {
    for (const TMZD_VypocetStav& s : v.aZamestnanci)
      if (s.mnPracovnik == z[i].nPracovnik)
        return s;
    return TMZD_VypocetStav();
  };
  const TMZD_VypocetStav s2 = Hlavna(2), e2 = Zamestnanec(2);
  // 1 500.00 of basic wage and 650.00 - 500.00 of the 13th salary in every fund.
  for (const Currency& n : {s2.mnZakFond_Zdr, s2.mnZakFond_Nem, s2.mnZakFond_Gar, s2.mnZakFond_Sta, s2.mnZakFond_Inv,
                            s2.mnZakFond_Nez, s2.mnZakFond_Rez, s2.mnZakFond_Ura})
    EXPECT_EQ(n, C("1650.00"));
  EXPECT_EQ(s2.mnZakFond_Doc, C("1500.00"));
  EXPECT_EQ(s2.mnFond_Doc, C("45.00"));
  EXPECT_EQ(e2.mnBrutto_d, C("1650.00"));
  EXPECT_EQ(e2.mnBrutto_0, C("500.00"));
  EXPECT_EQ(e2.mnPlat_13_14, C("650.00"));
  EXPECT_EQ(e2.mnBrutto_ZS, C("250.00"));
  EXPECT_EQ(e2.mnZvldan, C("47.50"));
  EXPECT_EQ(s2.mnZD_Kal, C("20"));
  EXPECT_EQ(e2.mnD_pk, C("11"));
  EXPECT_EQ(e2.niPocKalDni, C("11"));
  EXPECT_EQ(e2.niPocPracDni, C("9"));
  EXPECT_EQ(s2.msZRozsahSP, S("1111111"));
  EXPECT_EQ(s2.msTyp_zam, S("ZEC"));

  const TMZD_VypocetStav e3 = Zamestnanec(3), s3 = Hlavna(3);
  EXPECT_EQ(s3.mnZakFond_Nem, Currency());
  EXPECT_EQ(s3.mnZakFond_Sta, Currency());
  EXPECT_EQ(e3.mnBrutto_d, Currency());
  EXPECT_EQ(e3.mnBrutto_0, C("600.00"));

  const TMZD_VypocetStav s4 = Hlavna(4);
  EXPECT_EQ(s4.mnZakFond_Sta, C("60.00"));
  EXPECT_EQ(s4.mnZakFond_Inv, C("60.00"));
  EXPECT_EQ(s4.mnZakFond_Rez, C("60.00"));
  EXPECT_EQ(s4.mnZakFond_Nem, C("260.00"));
  EXPECT_EQ(s4.msZRozsahSP, S("0110111"));
  EXPECT_EQ(s4.msZRozsahZP, S("0"));
  EXPECT_EQ(s4.msTyp_zam, S("ZECD3"));

  const TMZD_VypocetStav s5 = Hlavna(5);
  EXPECT_EQ(s5.msTyp_zam, S("ZECDNN"));
  EXPECT_EQ(s5.msZRozsahSP, S("0000110"));
  EXPECT_EQ(s5.mnZD_Kal, C("31"));
  EXPECT_EQ(s5.msRozsahSP, S("0000110"));
}

// Nobody to compute: the log of the employees whose pay is not computed goes, that
// of an employee computed stays, and the run succeeds; a recompute of all computes
// him again.
TEST_F(MZD_VypocetMiezd2023, WhomTheChoiceComputes) {
  t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET pocitat_mzdu = 'N'"));
  t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A' WHERE cislo_subjektu = :p"),
               {{S("p"), z[4].nPracovnik}});
  TPozorovanyVypocet v;
  EXPECT_EQ(Spusti(v).back(), S("I|Výpočet miezd bol úspešne vykonaný !"));
  EXPECT_TRUE(v.aZmluvy.isEmpty());
  EXPECT_EQ(Stav(), S("00001:N 00002:N 00003:N 00004:A 00005:N | 00004"));

  t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET pocitat_mzdu = 'A'"));
  TPozorovanyVypocet v2;
  EXPECT_EQ(Spusti(v2, z[4].nPracovnik).back(), S("I|Výpočet miezd bol úspešne vykonaný !"));
  EXPECT_TRUE(v2.aZmluvy.isEmpty());
  TPozorovanyVypocet v3;
  EXPECT_EQ(Spusti(v3, z[4].nPracovnik, false).back(), sUspech);
  EXPECT_EQ(Zmluvy(v3, 4).size(), 1);
  EXPECT_TRUE(Stav().startsWith(S("00001:N 00002:N 00003:N 00004:A 00005:N | "))) << Stav().toStdString();
}

// A period that may not be computed, or a year without its statutory values, is
// refused with its message before anything is touched.
TEST_F(MZD_VypocetMiezd2023, APeriodThatMayNotBeComputedIsRefused) {
  const struct {
    const char* sPred;
    int nAktMes;
    const char* sSprava;
  } aCases[] = {
      // First, as the session reads the delivered values once, at the first run that
      // passes the period's checks.
      {"DELETE FROM ksz.mzd_zakonne_hodnoty WHERE rok = 2024 AND kod = 'vypocet.bonus_nad_18'", 5,
       "Zákonné hodnoty miezd pre rok 2024 nie sú k dispozícii, výpočet nie je povolený !"},
      {"UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2024", 13,
       "Posledný mesiac miezd je uzavretý, výpočet nie je povolený !"},
      {"INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2023, 'N', 'N')", 5,
       "Predchádzajúci rok miezd nie je uzavretý, výpočet miezd nie je povolený !"},
      {"UPDATE ksz.uzavierky SET mzdy = 'A' WHERE rok = 2024", 5,
       "Aktuálny rok miezd je uzavretý, výpočet nie je povolený !"},
      {"SELECT 1", 4, "Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sSprava);
    t.owner.Exec(S(c.sPred));
    TPozorovanyVypocet v;
    const QStringList aLog = Spusti(v, 0, true, c.nAktMes);
    EXPECT_EQ(aLog.mid(aLog.size() - 2), QStringList({S("E|") + S(c.sSprava), sNeuspech}));
    EXPECT_TRUE(v.aZamestnanci.isEmpty());
    EXPECT_EQ(Stav(), sPred);
    t.owner.ExecScript(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2024;"
                         "DELETE FROM ksz.uzavierky WHERE rok = 2023;"
                         "UPDATE ksz.uzavierky SET mzdy = 'N' WHERE rok = 2024"));
  }
}

// The clerk opens the computed pay of 2024, and of 2025, and confirms the
// computation by Enter: the progress shows each employee, the function log ends
// with the success and the five employees' computed pay of May is saved.
TEST(MZD_VypocetMiezd2023Okno, TheClerkRunsTheComputationOfTheYear) {
  for (const int nRok : {2024, 2025}) {
    SCOPED_TRACE(nRok);
    TFirmaMaja f(nRok);
    f.t.owner.Exec(S("UPDATE ksz.global_param SET param_value = :rok WHERE param_name = 'uctovny_rok'"),
                   {{S("rok"), QString::number(nRok)}});
    THlavneOkno okno(f.t.db);
    ASSERT_EQ(SYS_Global->sRok, QString::number(nRok));
    TSYS_PrehladGridForm* p = okno.Otvor(931);
    ASSERT_NE(p, nullptr) << f.t.Messages().toStdString();
    QStringList aPopisy;
    TSYS_Teplomer::Sleduj([&](const QString& s) { aPopisy << s; });
    bool bDialog = false;
    OnModalWindow([&](QWidget* pOkno) {
      auto* d = qobject_cast<TFNC_MzdVypocetForm*>(pOkno);
      ASSERT_NE(d, nullptr);
      bDialog = true;
      EXPECT_EQ(d->lblVyp->text(), S("5 zamestnancov nemá vypočítanú výplatu !"));
      d->btnOK->setFocus();
      QTest::keyClick(d->btnOK, Qt::Key_Return);
    });
    const QStringList aLog =
        ZachytenyLog([&] { p->mniFunkciaClick(TMZD_VypocetPrehlad::nFunkciaVypocet, S("Výpočet miezd")); });
    TSYS_Teplomer::Sleduj({});
    EXPECT_TRUE(bDialog);
    EXPECT_TRUE(aPopisy.contains(S("Výpočet - zamestnanec: 00003  00003"))) << aPopisy.join(S("\n")).toStdString();
    ASSERT_FALSE(aLog.isEmpty());
    EXPECT_EQ(aLog.back(), f.sUspech.mid(2)) << aLog.join(S("\n")).toStdString();
    EXPECT_TRUE(f.Stav().startsWith(S("00001:A 00002:A 00003:A 00004:A 00005:A"))) << f.Stav().toStdString();
    EXPECT_EQ(f.t.owner
                  .Value(S("SELECT count(*) FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = "
                           "v.cislo_subjektu WHERE s.rok = :rok AND v.mesiac = 5"),
                         {{S("rok"), nRok}})
                  .toInt(),
              5);
  }
}

namespace {

} // namespace

// The contributions of June 2024 (30 days): the social funds but sickness round the
// exact amount down to the cent (-1.2305 gives -1.24, sickness -1.23 through the
// thousandths); a pension from the 15th shortens the invalidity base to the 14
// insured days before it, marks the scope and leaves the days without excluded
// absences aside; short-time work costs the employer 0.5 % of the unemployment and
// of the short-time-work base.
TEST(MZD_VypocetMiezd2023Odvody, RoundingPensionAndShortTimeWorkOfTheYears) {
  TClientSession t;
  TMzdyZamestnanci m{t, 6, 2024};
  t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET zdrav_zc1 = 4, zdrav_zl1 = 11, nemoc_zc1 = 4, nemoc_zl1 = 1.4, "
                 "staro_zc1 = 4, staro_zl1 = 14, inval_zc1 = 3, inval_zl1 = 3, zames_zc1 = 1, zames_zl1 = 1, "
                 "garan_zl1 = 0.25, rezer_zl1 = 4.75, urazo_zl1 = 0.8 WHERE rok = 2024"));
  ASSERT_TRUE(VyplnKalend(S("2024")));
  const auto Odvody = [&](const std::function<void(TMZD_VypocetStav&)>& fStav) {
    TMZD_VypocetMiezd2023 v;
    v.sRok = S("2024");
    v.nAktMes = 6;
    v.NastavMesiac();
    v.nSadzbaKurzarbeit = C("0.50");
    v.QSelM = t.module.SQLConnect.Exec(S("SELECT CAST('A' AS char(1)) AS hlavna"));
    v.msDruh_ppv = S("001");
    v.msDlho_nezam = S("N");
    v.msZRozsahSP = S("1111111");
    v.mdD_zac = QDate(2024, 6, 1);
    v.mdD_kon = QDate(2024, 6, 30);
    v.mnZD_Kal = 30;
    fStav(v);
    TMZD_OdvodyPoistenia(v).Vypocitaj();
    return QStringList{v.mnFond_Nem.ToNumeric(), v.mnFond_Sta.ToNumeric(), v.mnZakFond_Inv.ToNumeric(),
                       v.mnFond_Inv.ToNumeric(), v.mnFond_Nez_Pod.ToNumeric(), v.mnFond_Pfp_Pod.ToNumeric(),
                       v.msZRozsahSP}
        .join(u' ');
  };
  EXPECT_EQ(Odvody([](TMZD_VypocetStav& v) { v.mnZakFond_Nem = v.mnZakFond_Sta = C("-30.7625"); }),
            S("-1.2300 -1.2400 0.0000 0.0000 0.0000 0.0000 1111111"));
  EXPECT_EQ(Odvody([](TMZD_VypocetStav& v) { v.mnZakFond_Sta = C("-100.05"); v.mnZakFond_Nem = C("987.65"); }),
            S("39.5000 -4.0100 0.0000 0.0000 0.0000 0.0000 1111111"));
  t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET inv_dochod_neplat = 'A' WHERE rok = 2024"));
  EXPECT_EQ(Odvody([](TMZD_VypocetStav& v) {
              v.mbPobera_dochodok = true;
              v.mdDochodok_datum = QDate(2024, 6, 15);
              v.mnZakFond_Inv = C("1500.00");
            }),
            S("0.0000 0.0000 700.0000 21.0000 0.0000 0.0000 1121111"));
  EXPECT_EQ(Odvody([](TMZD_VypocetStav& v) {
              v.msKurzarbeit = S("A");
              v.mnZakFond_Nez = v.mnZakFond_Pfp = C("2000.00");
            }),
            S("0.0000 0.0000 0.0000 0.0000 10.0000 10.0000 1111111"));
}

// The health insurance deductible of June 2024 (30 days) on a base of 400.00: 380.00
// less twice the 20.00 above it, shortened to the insured days and rounded up; the
// employee's base lowered by it.
TEST(MZD_VypocetMiezd2023Odvody, TheHealthDeductibleShortenedToTheInsuredDays) {
  TClientSession t;
  TMzdyZamestnanci m{t, 6, 2024};
  t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET zdrav_max = 'N', zdrav_zc1 = 4, zdrav_zl1 = 11 WHERE rok = 2024"));
  ASSERT_TRUE(VyplnKalend(S("2024")));
  const struct {
    int nDni;
    const char *sOdpocet, *sZaklad;
  } aCases[] = {{30, "340.00", "60.00"}, {15, "170.00", "230.00"}};
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.nDni);
    TMZD_VypocetMiezd2023 v;
    v.sRok = S("2024");
    v.nAktMes = 6;
    v.NastavMesiac();
    v.nOdpocZP = C("380.00");
    v.bMinOdvodZP = false;
    v.msDlho_nezam = S("N");
    v.msUplatnit_ZP = S("A");
    v.mnZakFond_Zdr = v.mnZakFond_Zdr_U = v.nHlavnyZdr_U = C("400.00");
    v.mnD_kal_ZP_pre_odp = c.nDni;
    TMZD_SumyZamestnanca(v).Zdravotne();
    EXPECT_EQ(v.mnOdpocZP, C(c.sOdpocet));
    EXPECT_EQ(v.mnZakFond_Zdr, C(c.sZaklad));
    EXPECT_EQ(v.mnZakFond_Zdr_Pod, C("400.00"));
  }
}

// The tax bonus of May 2024 and 2025: up to 2024 140.00 a child up to 18 and 50.00 an
// older one, limited to 20 % of the partial base and 7 % more for each further
// child; in 2025 100.00 under 15 and 50.00 from 15 to 18 less a tenth of the base
// above 2 145.00, limited from 29 %, and a child of 18 or more neither counted nor
// sharing; a base below 0 gives none, the child still counted.
TEST(MZD_VypocetMiezd2023Mzda, TheTaxBonusOfTheYears) {
  struct TCase {
    int nRok;
    const char* sNazov;
    QList<QDate> aDeti;
    const char *sMzda, *sZrazkaDoZakladu, *sBonus, *sZaznamy; // bondan deti_bonus spolu; child:amount of May
  } const aCases[] = {
      {2024, "two under 18, base 800.00", {QDate(2014, 3, 1), QDate(2010, 3, 1)}, "800.00", nullptr, "216 2 1016",
       "1:108 2:108"},
      {2024, "10 and 19: the older one at 50.00", {QDate(2014, 3, 1), QDate(2005, 1, 1)}, "1000.00", nullptr,
       "190 2 1190", "1:95 2:95"},
      {2024, "a base of -50.00", {QDate(2014, 3, 1)}, "100.00", "150.00", "0 1 100", "1:0"},
      {2025, "10 and 16, base 2 300.00", {QDate(2015, 3, 1), QDate(2009, 3, 1)}, "2300.00", nullptr, "119 2 2419",
       "1:59.5 2:59.5"},
      {2025, "10 and 19, base 300.00", {QDate(2015, 3, 1), QDate(2006, 1, 1)}, "300.00", nullptr, "87 1 387",
       "1:87 2:0"},
  };
  for (const int nRok : {2024, 2025}) {
    TClientSession t;
    TMzdyMzda f{t, nRok};
    t.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET zraz_dan = 'A' WHERE cislo_subjektu = (SELECT cislo_subjektu FROM "
                   "ksz.subjekty WHERE zlozka = 908 AND refer = '401')"));
    QList<std::pair<TMzdyZamestnanci::TZamestnanec, const TCase*>> aZam;
    int i = 0;
    for (const TCase& c : aCases)
      if (c.nRok == nRok) {
        const auto z = f.Zamestnanec(QStringLiteral("B%1").arg(++i), false);
        for (const QDate& d : c.aDeti)
          f.vstupy.Dieta(z, d);
        f.Mzda(z, C(c.sMzda));
        if (c.sZrazkaDoZakladu)
          f.Zrazka(z, S("401"), C(c.sZrazkaDoZakladu));
        aZam << std::pair{z, &c};
      }
    const QStringList aLog = f.Spusti();
    ASSERT_FALSE(aLog.isEmpty());
    EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
    for (const auto& [z, c] : aZam) {
      SCOPED_TRACE(c->sNazov);
      EXPECT_EQ(f.Mzda(z, S("bondan deti_bonus spolu")), S(c->sBonus));
      EXPECT_EQ(f.Bonusy(z), S(c->sZaznamy));
    }
  }
}

// A child's line removed after May 2024 was computed: his record's May falls to 0 on
// the recomputation, and the records of the month add up to the bonus of the one
// child left (140.00, under 20 % of 800.00).
TEST(MZD_VypocetMiezd2023Mzda, AChildLineGoneKeepsNoBonusOfTheMonth) {
  TClientSession t;
  TMzdyMzda f{t, 2024};
  const auto z = f.Zamestnanec(S("B1"), false);
  f.vstupy.Dieta(z, QDate(2014, 3, 1));
  f.vstupy.Dieta(z, QDate(2010, 3, 1));
  f.Mzda(z, C("800.00"));
  ASSERT_EQ(f.Spusti().back(), S("Výpočet miezd bol úspešne vykonaný !"));
  ASSERT_EQ(f.Bonusy(z), S("1:108 2:108"));
  t.owner.Exec(S("DELETE FROM ksz.mzd_deti_polozka WHERE riadok = 2 AND cislo_subjektu = (SELECT cislo_subjektu "
                 "FROM ksz.mzd_deti_hlavicka WHERE pracovnik = :p)"),
               {{S("p"), z.nPracovnik}});
  const QStringList aLog = f.Spusti();
  ASSERT_FALSE(aLog.isEmpty());
  EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
  EXPECT_EQ(f.Mzda(z, S("bondan deti_bonus")), S("140 1"));
  EXPECT_EQ(f.Bonusy(z), S("1:140 2:0"));
}

// Net pay of May 2024: deductions beyond the pay are all made, the one the pay no
// longer covers warned of, the rest an overpayment; a bank payment takes the net
// pay; a sickness insurance deduction raises the contribution and marks the scope of
// the pay and of the main contract's result; a fixed-term contract ending before the
// month's last day is warned of, one ending on it not.
TEST(MZD_VypocetMiezd2023Mzda, DeductionsNetPayAndWarnings) {
  TClientSession t;
  TMzdyMzda f{t, 2024};
  const auto prepl = f.Zamestnanec(S("N1"), false);
  f.Mzda(prepl, C("300.00"), false);
  f.Zrazka(prepl, S("481"), C("120.00"));
  f.Zrazka(prepl, S("482"), C("250.00"));
  const auto banka = f.Zamestnanec(S("N2"), false);
  f.Mzda(banka, C("500.00"), false);
  f.SposobVyplaty(banka, S("002"));
  f.Zrazka(banka, S("494"), C("10.00"));
  const auto urcita = f.Zamestnanec(S("N3"), false);
  f.Mzda(urcita, C("100.00"), false);
  f.vstupy.Zmluva(f.Hlavna(urcita), {{S("doba_do"), QDate(2024, 5, 30)}});
  const auto koniec = f.Zamestnanec(S("N4"), false);
  f.Mzda(koniec, C("100.00"), false);
  f.vstupy.Zmluva(f.Hlavna(koniec), {{S("doba_do"), QDate(2024, 5, 31)}});
  const QStringList aLog = f.Spusti();
  ASSERT_FALSE(aLog.isEmpty());
  EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();

  EXPECT_EQ(f.Mzda(prepl, S("poist pozic plat ucet preplat")), S("120 250 0 0 70"));
  EXPECT_EQ(f.Chyby(prepl).count(S("preplatok")), 1) << f.Chyby(prepl).toStdString();
  EXPECT_TRUE(f.Chyby(prepl).contains(S(":preplatok:250:0"))) << f.Chyby(prepl).toStdString();

  EXPECT_EQ(f.Mzda(banka, S("fond_nem plat ucet preplat")), S("10 0 490 0"));
  EXPECT_TRUE(f.Mzda(banka, S("rozsahsp")).startsWith(u'2')) << f.Mzda(banka, S("rozsahsp")).toStdString();
  EXPECT_TRUE(t.owner
                  .Value(S("SELECT u.rozsahsp FROM ksz.mzd_uvazok u WHERE u.pracovnik = :p AND u.mesiac = 5"),
                         {{S("p"), banka.nPracovnik}})
                  .toString()
                  .startsWith(u'2'));

  EXPECT_TRUE(f.Chyby(urcita).contains(S("Zmluva 1:doba určitá do 30.05.2024"))) << f.Chyby(urcita).toStdString();
  EXPECT_FALSE(f.Chyby(koniec).contains(S("doba určitá"))) << f.Chyby(koniec).toStdString();
}

// Six employees of May of 2023, 2024 and 2025, each computed by hand from the rules of
// these years and the year's delivered values, the firm's rates those of TMzdyMzda
// (employee 4 % health, 1.4 % sickness, 4 % old-age, 3 % invalidity, 1 % unemployment;
// employer 10 %, 1.4 %, 14 %, 3 %, 0.5 %, 0.25 % guarantee, 4.75 % reserve, 0.8 %
// accident; non-taxable amount 400.00) and a pensioner paying neither invalidity nor
// unemployment insurance; the maximum bases the year's delivered ones, none reached.
// Contributions are rounded down to the cent; the tax 19 % of the base up to the
// month's limit (2023 3 453.79, 2024 3 961.50, 2025 4 036.79) and 25 % above, each
// part rounded through the mills.
//
// P1 500.00, health deductible: 380 - 2 x (500 - 380) = 140.00; health 4 % of 360.00 = 14.40,
//    employer's 10 % of 500.00 = 50.00; 7.00 + 20.00 + 15.00 + 5.00; together 61.40;
//    tax 19 % of 500 - 400 - 61.40 = 38.60: 7.33; net 500 - 7.33 - 61.40 = 431.27.
// P2 1 500.00, children of 10 and 16: contributions 13.4 % = 201.00; bonus base 1 299.00;
//    2023, 2024 140.00 + 140.00 = 280.00 under the limit 27 % = 350.73, 140.00 each;
//    2025 100.00 + 50.00 = 150.00 (base below 2 145.00) under 36 % = 467.64, 75.00 each;
//    tax 19 % of 899.00 = 170.81; net 1 500 + bonus - 170.81 - 201.00 = 1 408.19 / 1 278.19.
// P3 4 500.00, a child of 5: contributions 603.00; bonus base 3 897.00; 2023, 2024 140.00
//    (limit 20 % = 779.40); 2025 the reduction (3 897.00 - 2 145.00) / 10 = 175.20 takes
//    all of 100.00: bonus 0, the child counted; tax base 3 497.00: 2023 656.22 + 25 % of
//    43.21 = 10.80, 667.02; 2024, 2025 19 % = 664.43; net 3 369.98 / 3 372.57 / 3 232.57;
//    3 897.00 above 300.00 x 92.8 / 12 = 2 320.00: the high-tax-base warning.
// P4 800.00, pensioner since 2020: no invalidity and no unemployment on either side; health
//    32.00, sickness 11.20, old-age 32.00 = 75.20; no non-taxable part (pension of an
//    earlier year); tax 19 % of 724.80 = 137.71; net 587.09.
// P5 1 200.00, by bank, deductions 100.00 (481) and 50.00 (482): contributions 160.80; tax
//    19 % of 639.20 = 121.45; net 917.75 less 150.00 = 767.75 to the account, nothing in cash.
// P6 agreement 003 with 300.00 of irregular income, its first month: one share of 300.00
//    in scope 0110111: old-age 12.00, invalidity 9.00, health 12.00 = 33.00; employer
//    42.00, 9.00, 0.75, 14.25, 2.40, health 30.00; tax base below 0: no tax; net 267.00.
TEST(MZD_VypocetMiezd2023Mzda, SixEmployeesOfEachYearGiveTheRowsWorkedOutByHand) {
  const char* sStlpce = "brutto_d odpoc odpoc_zp fond_zdr fond_nem fond_sta fond_inv fond_nez fondy_d fond_zdr_pod "
                        "fond_nem_pod fond_sta_pod fond_inv_pod fond_nez_pod fond_gar_pod fond_rez_pod fond_ura_pod "
                        "deti_bonus bondan spolu dan plat ucet poist pozic";
  const struct {
    const char* sNazov;
    const char* aRiadok[3]; // 2023, 2024, 2025
    const char* aBonusy[3];
  } aZam[] = {
      {"P1 health deductible",
       {"500 400 140 14.4 7 20 15 5 61.4 50 7 70 15 2.5 1.25 23.75 4 0 0 500 7.33 431.27 0 0 0"}, {}},
      {"P2 children of 10 and 16",
       {"1500 400 0 60 21 60 45 15 201 150 21 210 45 7.5 3.75 71.25 12 2 280 1780 170.81 1408.19 0 0 0",
        "1500 400 0 60 21 60 45 15 201 150 21 210 45 7.5 3.75 71.25 12 2 280 1780 170.81 1408.19 0 0 0",
        "1500 400 0 60 21 60 45 15 201 150 21 210 45 7.5 3.75 71.25 12 2 150 1650 170.81 1278.19 0 0 0"},
       {"1:140 2:140", "1:140 2:140", "1:75 2:75"}},
      {"P3 high earner, a child of 5",
       {"4500 400 0 180 63 180 135 45 603 450 63 630 135 22.5 11.25 213.75 36 1 140 4640 667.02 3369.98 0 0 0",
        "4500 400 0 180 63 180 135 45 603 450 63 630 135 22.5 11.25 213.75 36 1 140 4640 664.43 3372.57 0 0 0",
        "4500 400 0 180 63 180 135 45 603 450 63 630 135 22.5 11.25 213.75 36 1 0 4500 664.43 3232.57 0 0 0"},
       {"1:140", "1:140", "1:0"}},
      {"P4 pensioner", {"800 0 0 32 11.2 32 0 0 75.2 80 11.2 112 0 0 2 38 6.4 0 0 800 137.71 587.09 0 0 0"}, {}},
      {"P5 deductions by bank",
       {"1200 400 0 48 16.8 48 36 12 160.8 120 16.8 168 36 6 3 57 9.6 0 0 1200 121.45 0 767.75 100 50"}, {}},
      {"P6 agreement with irregular income",
       {"300 400 0 12 0 12 9 0 33 30 0 42 9 0 0.75 14.25 2.4 0 0 300 0 267 0 0 0"}, {}},
  };
  for (const int nRok : {2023, 2024, 2025}) {
    SCOPED_TRACE(nRok);
    TClientSession t;
    TMzdyMzda f{t, nRok};
    f.Konfig(S("inv_dochod_neplat"), S("A"));
    f.Konfig(S("zam_dochod_neplat"), S("A"));
    // The year's maximum bases, which bound each month's share of an irregular income.
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul k SET np_maxzak = (SELECT CAST(h.hodnota AS numeric) FROM "
                   "ksz.mzd_zakonne_hodnoty h WHERE h.rok = k.rok AND h.kod = 'konfig.np_maxzak'), sp_maxzak = (SELECT "
                   "CAST(h.hodnota AS numeric) FROM ksz.mzd_zakonne_hodnoty h WHERE h.rok = k.rok AND h.kod = "
                   "'konfig.sp_maxzak') WHERE k.rok = :rok"),
                 {{S("rok"), nRok}});
    QList<TMzdyZamestnanci::TZamestnanec> z;
    for (int i = 1; i <= 6; ++i) {
      z << f.Zamestnanec(QStringLiteral("P%1").arg(i), true, S(i == 6 ? "003" : "001"));
      f.vstupy.Zmluva(f.Hlavna(z.back()), {{S("uplatnit"), S("A")}});
    }
    f.vstupy.Zmluva(f.Hlavna(z[0]), {{S("uplatnit_zp"), S("A")}});
    f.Mzda(z[0], C("500.00"));
    f.vstupy.Dieta(z[1], QDate(nRok - 10, 3, 1));
    f.vstupy.Dieta(z[1], QDate(nRok - 16, 3, 1));
    f.Mzda(z[1], C("1500.00"));
    f.vstupy.Dieta(z[2], QDate(nRok - 5, 3, 1));
    f.Mzda(z[2], C("4500.00"));
    f.vstupy.MzdoveUdajeHlavicka(z[3], {{S("pobera_dochodok"), S("A")}, {S("dochodok_datum"), QDate(2020, 1, 1)}});
    f.Mzda(z[3], C("800.00"));
    f.SposobVyplaty(z[4], S("002"));
    f.Zrazka(z[4], S("481"), C("100.00"));
    f.Zrazka(z[4], S("482"), C("50.00"));
    f.Mzda(z[4], C("1200.00"));
    f.vstupy.Zmluva(f.Hlavna(z[5]), {{S("np"), S("A")}});
    f.Mzda(z[5], C("300.00"));

    const QStringList aLog = f.Spusti();
    ASSERT_FALSE(aLog.isEmpty());
    ASSERT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
    const int j = nRok - 2023;
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(aZam[i].sNazov);
      const char* sRiadok = aZam[i].aRiadok[j] ? aZam[i].aRiadok[j] : aZam[i].aRiadok[0];
      EXPECT_EQ(f.Mzda(z[i], S(sStlpce)), S(sRiadok));
      EXPECT_EQ(f.Bonusy(z[i]), aZam[i].aBonusy[j] ? S(aZam[i].aBonusy[j]) : QString());
    }
    EXPECT_TRUE(f.Chyby(z[2]).contains(S("vysoký základ dane"))) << f.Chyby(z[2]).toStdString();
    EXPECT_FALSE(f.Chyby(z[1]).contains(S("vysoký základ dane"))) << f.Chyby(z[1]).toStdString();
    // The days without interruption are not counted in these years: left empty.
    EXPECT_EQ(t.owner
                  .Value(S("SELECT (SELECT count(*) FROM ksz.mzd_uvazok WHERE mesiac = 5) || ' ' || (SELECT "
                           "count(d_kal_bez_pr) FROM ksz.mzd_uvazok) || ' ' || (SELECT count(*) FROM ksz.mzd_vypocet "
                           "WHERE mesiac = 5) || ' ' || (SELECT count(d_kal_bez_pr) FROM ksz.mzd_vypocet)"))
                  .toString(),
              S("6 0 6 0"));
    // The agreement's one share of the month, with its contributions.
    EXPECT_EQ(t.owner
                  .Value(S("SELECT string_agg(concat_ws(' ', p.mesiac_roz, trim_scale(p.zakfond_nem), "
                           "trim_scale(p.zakfond_sta), trim_scale(p.fond_sta), trim_scale(p.fond_sta_pod)), ', ') "
                           "FROM ksz.mzd_np_polozka p JOIN ksz.mzd_np_hlavicka h USING (cislo_subjektu) "
                           "WHERE h.pracovnik = :p AND h.mesiac = 5"),
                         {{S("p"), z[5].nPracovnik}})
                  .toString(),
              S("5 0 300 12 42"));
  }
}
