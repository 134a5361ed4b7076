#include "payroll/employees/MZD_ImportIcpv.h"
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

class MZD_ImportIcpv : public ::testing::Test {
protected:
  void SetUp() override {
    const auto a = m.Zamestnanec(S("A"), S("8861071021")), b = m.Zamestnanec(S("B"), S("9001011234")),
               c = m.Zamestnanec(S("C"), S("7001015555"));
    m.Zmluva(a, 1, S("001"), QDate(2020, 1, 1));
    m.Zmluva(a, 2, S("003"), QDate(2025, 3, 1), QDate(2025, 6, 30), Currency(), S("  "));
    m.Zmluva(b, 1, S("001"), QDate(2021, 5, 1), QDate(), Currency(), S("STARE"));
    m.Zmluva(c, 1, S("001"), QDate(2022, 2, 1));
  }
  // The file of the lines given after the header.
  QString Subor(const QByteArray& aRiadky) { return SuborPresne(aHlavicka + aRiadky); }
  // The file of exactly aObsah.
  QString SuborPresne(const QByteArray& aObsah) {
    const QString sSubor = home.File(S("icpv.csv"));
    QFile f(sSubor);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(aObsah);
    return sSubor;
  }
  QStringList Spravy() {
    QStringList a;
    for (const auto& s : t.prompter.aMessages)
      a << QString::fromLatin1(s.kind == TMsgKind::Info ? "I:" : s.kind == TMsgKind::Warning ? "W:" : "F:") + s.sText;
    t.prompter.aMessages.clear();
    return a;
  }
  // Every contract line as "employee contract:IČPV", "-" for none.
  QString Icpv() {
    return t.owner
        .Value(S("SELECT string_agg(s.refer || zp.zmluva || ':' || coalesce(zp.icpv, '-'), ' ' ORDER BY s.refer, zp.zmluva) "
                 "FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.cislo_subjektu = zp.cislo_subjektu "
                 "JOIN ksz.subjekty s ON s.cislo_subjektu = zh.pracovnik"))
        .toString();
  }
  static QString Vyplnene(const char* sRc, const char* sZac, const char* sIcpv) {
    return S("I:IČPV pre rodné číslo \"%1\" a dátum začiatku PPV \"%2\" bol aktualizovaný na hodnotu \"%3\".")
        .arg(S(sRc), S(sZac), S(sIcpv));
  }
  static QString Nevyplnene(const char* sRc, const char* sZac) {
    return S("W:IČPV pre rodné číslo \"%1\" a dátum začiatku PPV \"%2\" sa nepodarilo aktualizovať - záznam neexistuje "
             "alebo IČPV je už vyplnené.")
        .arg(S(sRc), S(sZac));
  }

  const QByteArray aHlavicka = "rodne_cislo;meno;zaciatok;koniec;icpv\r\n";
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  TTempHome home;
  const QString sPred = S("A1:- A2:   B1:STARE C1:-");
};

const QByteArray aSubor = "8861071021;A;01.01.2020;;100000000001\r\n"
                          "8861071021;A;01.03.2025;30.06.2025;100000000002\r\n"
                          "8861071021;A;01.03.2025;;100000000003\r\n"
                          "9001011234;B;01.05.2021; ;100000000004\r\n"
                          "7001015555;C;01.02.2022;\r\n"
                          "7001015555;C;01.02.2022;;ICPV00050000X\r\n"
                          "7001015555;C;01.02.2022;;100000000005;dalsie\r\n";

} // namespace

// A line fills the empty number of the contract of that birth number, start and
// end (an empty end: only a contract that lasts); a contract whose number is filled
// and a line matching none only warn; a line of four fields and one whose number is
// longer than the column are skipped, each naming its line of the file. The same
// file again, its name in double quotation marks, fills nothing.
TEST_F(MZD_ImportIcpv, FillsTheEmptyNumbersAndWarnsOfTheRest) {
  ASSERT_EQ(Icpv(), sPred);
  const QString sSubor = Subor(aSubor);
  const QString sKoniec = S("I:Import IČPV zo súboru \"%1\" bol úspešne vykonaný !").arg(sSubor);
  EXPECT_TRUE(TMZD_ImportIcpv::Importuj(sSubor));
  EXPECT_EQ(Spravy(), QStringList({S("I:Zahájenie importu zoznamu IČPV ..."),
                                   Vyplnene("8861071021", "01.01.2020", "100000000001"),
                                   Vyplnene("8861071021", "01.03.2025", "100000000002"),
                                   Nevyplnene("8861071021", "01.03.2025"), Nevyplnene("9001011234", "01.05.2021"),
                                   S("W:Riadok č. 6 súboru nemá päť údajov, bol vynechaný."),
                                   S("W:Riadok č. 7: IČPV je dlhšie ako 12 znakov, riadok bol vynechaný."),
                                   Vyplnene("7001015555", "01.02.2022", "100000000005"), sKoniec}));
  const QString sPo = S("A1:100000000001 A2:100000000002 B1:STARE C1:100000000005");
  EXPECT_EQ(Icpv(), sPo);

  EXPECT_TRUE(TMZD_ImportIcpv::Importuj(S("\"") + sSubor + S("\"")));
  EXPECT_EQ(Spravy(), QStringList({S("I:Zahájenie importu zoznamu IČPV ..."), Nevyplnene("8861071021", "01.01.2020"),
                                   Nevyplnene("8861071021", "01.03.2025"), Nevyplnene("8861071021", "01.03.2025"),
                                   Nevyplnene("9001011234", "01.05.2021"),
                                   S("W:Riadok č. 6 súboru nemá päť údajov, bol vynechaný."),
                                   S("W:Riadok č. 7: IČPV je dlhšie ako 12 znakov, riadok bol vynechaný."),
                                   Nevyplnene("7001015555", "01.02.2022"), sKoniec}));
  EXPECT_EQ(Icpv(), sPo);
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
}

// A file that is not there, and a date that is none after a line that filled: the
// run fails with its cause and stores nothing.
TEST_F(MZD_ImportIcpv, AFailureStoresNothing) {
  const QString sChyba = S("F:Import IČPV nebol úspešný !");
  const QString sNie = home.File(S("nie.csv"));
  EXPECT_FALSE(TMZD_ImportIcpv::Importuj(sNie));
  EXPECT_EQ(Spravy(), QStringList({S("I:Zahájenie importu zoznamu IČPV ..."),
                                   S("F:Súbor \"%1\" neexistuje, import bude prerušený !").arg(sNie), sChyba}));
  EXPECT_EQ(Icpv(), sPred);
  EXPECT_FALSE(TMZD_ImportIcpv::Importuj(Subor("8861071021;A;01.01.2020;;100000000001\r\n"
                                               "7001015555;C;31.02.2022;;100000000005\r\n")));
  EXPECT_EQ(Spravy(), QStringList({S("I:Zahájenie importu zoznamu IČPV ..."),
                                   Vyplnene("8861071021", "01.01.2020", "100000000001"),
                                   S("F:Riadok č. 3 súboru: dátum \"31.02.2022\" nie je platný !"), sChyba}));
  EXPECT_EQ(Icpv(), sPred);
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
}

// A file cut inside its last line (in the number, in a date, after the birth
// number), an empty file and one of only its header end as failed with their cause
// and change no contract, whatever the lines before stored; a whole last line
// without a line end is taken. A line inside the file whose number is not the twelve
// digits the agency gives is skipped, and the run goes on.
TEST_F(MZD_ImportIcpv, TakesOnlyWholeLines) {
  const QByteArray aPrvy = "8861071021;A;01.01.2020;;100000000001\r\n";
  const QString sZaciatok = S("I:Zahájenie importu zoznamu IČPV ..."), sChyba = S("F:Import IČPV nebol úspešný !");
  const QString sPrvy = Vyplnene("8861071021", "01.01.2020", "100000000001");
  const QString sOrezany = S("F:Riadok č. 3 súboru je neúplný, súbor je zrejme skrátený !");
  const QString sPrazdny = S("F:Súbor \"%1\" neobsahuje žiadny riadok s IČPV !");
  const QString sUspech = S("I:Import IČPV zo súboru \"%1\" bol úspešne vykonaný !");
  struct TPripad {
    const char* sNazov;
    QByteArray aObsah;
    bool bOk;
    QStringList aSpravy; // %1: the file's name
    QString sIcpv;
  };
  const QList<TPripad> aPripady = {
      {"cut in the number", aHlavicka + aPrvy + "7001015555;C;01.02.2022;;1000000", false,
       {sZaciatok, sPrvy, sOrezany, sChyba}, sPred},
      {"cut in the end date", aHlavicka + aPrvy + "7001015555;C;01.02.2022;01.0", false,
       {sZaciatok, sPrvy, sOrezany, sChyba}, sPred},
      {"cut after the birth number", aHlavicka + aPrvy + "7001015555", false, {sZaciatok, sPrvy, sOrezany, sChyba},
       sPred},
      {"empty", "", false, {sZaciatok, sPrazdny, sChyba}, sPred},
      {"only the header", aHlavicka, false, {sZaciatok, sPrazdny, sChyba}, sPred},
      {"only the header, cut", "rodne_cislo;meno;zac", false, {sZaciatok, sPrazdny, sChyba}, sPred},
      {"a whole last line without its line end", aHlavicka + aPrvy + "7001015555;C;01.02.2022;;100000000005", true,
       {sZaciatok, sPrvy, Vyplnene("7001015555", "01.02.2022", "100000000005"), sUspech},
       S("A1:100000000001 A2:   B1:STARE C1:100000000005")},
      {"numbers not of their full form inside the file", aHlavicka +
           "7001015555;C;01.02.2022;;1000000\r\n7001015555;C;01.02.2022;;ICPV00000005\r\n7001015555;C;01.02.2022;;\r\n" +
           aPrvy,
       true,
       {sZaciatok, S("W:Riadok č. 2: IČPV \"1000000\" nemá 12 číslic, riadok bol vynechaný."),
        S("W:Riadok č. 3: IČPV \"ICPV00000005\" nemá 12 číslic, riadok bol vynechaný."),
        S("W:Riadok č. 4: IČPV \"\" nemá 12 číslic, riadok bol vynechaný."), sPrvy, sUspech},
       S("A1:100000000001 A2:   B1:STARE C1:-")},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET icpv = NULL WHERE icpv ~ '^[0-9]{12}$'"));
    ASSERT_EQ(Icpv(), sPred);
    const QString sSubor = SuborPresne(p.aObsah);
    EXPECT_EQ(TMZD_ImportIcpv::Importuj(sSubor), p.bOk);
    QStringList aSpravy;
    for (const QString& s : p.aSpravy)
      aSpravy << (s.contains(S("%1")) ? s.arg(sSubor) : s);
    EXPECT_EQ(Spravy(), aSpravy);
    EXPECT_EQ(Icpv(), p.sIcpv);
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  }
}
