#include "accounting/rules/UCT_ObdobieDPH.h"

#include "support/ClientSession.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Global.h"
#include <gtest/gtest.h>

namespace {

QDate D(int d, int m, int y) { return QDate(y, m, d); }

// A client in the working year 2026 with the year parameters each test sets.
class UCT_ObdobieDPH : public testing::Test {
protected:
  UCT_ObdobieDPH() { s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2026, 'N', '1')")); }

  // The year's VAT parameters: payer kind, open period and the choice window.
  void Rok(int nRok, const char* sMesacny, const char* sObdobie, QVariant fdOd = {}, QVariant fdDo = {}) {
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, fd_od, fd_do) "
                                "VALUES (:rok, :mes, :obd, :od, :do) ON CONFLICT (rok) DO UPDATE SET "
                                "mesacny_platca = :mes, danove_obdobie = :obd, fd_od = :od, fd_do = :do"),
                 {{QStringLiteral("rok"), nRok},
                  {QStringLiteral("mes"), QString::fromLatin1(sMesacny)},
                  {QStringLiteral("obd"), QString::fromLatin1(sObdobie)},
                  {QStringLiteral("od"), fdOd},
                  {QStringLiteral("do"), fdDo}});
  }

  // VAT record Cislo(nCislo) (with its register row in the VAT records' folder) of
  // line nCislo of document nDoklad.
  static int Cislo(int nCislo) { return 900000 + nCislo; }
  void ZaznamDPH(int nCislo, int nDoklad, const char* sMesiac, int nRok, const char* sOpravne) {
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok) VALUES (:c, 25, :r)"),
                 {{QStringLiteral("c"), Cislo(nCislo)}, {QStringLiteral("r"), nRok}});
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, dph_mesiac, "
                                "dph_rok, opravne) VALUES (:c, :d, :riadok, :m, :r, :o)"),
                 {{QStringLiteral("c"), Cislo(nCislo)},
                  {QStringLiteral("riadok"), nCislo},
                  {QStringLiteral("d"), nDoklad},
                  {QStringLiteral("m"), QString::fromLatin1(sMesiac)},
                  {QStringLiteral("r"), nRok},
                  {QStringLiteral("o"), QString::fromLatin1(sOpravne)}});
  }

  // The next period choice answers bPrve (the delivery date's period); Obdobia
  // gives the captions of the choices asked.
  void Vyber(bool bPrve) { s.prompter.aPeriods.append(bPrve); }
  QStringList Obdobia() const {
    QStringList a;
    for (const QString& sOtazka : s.prompter.aPeriodQuestions)
      a << sOtazka.split(QLatin1Char('|'));
    return a;
  }

  TClientSession s;
};

TEST_F(UCT_ObdobieDPH, OutsideTheWorkingYear) {
  EXPECT_FALSE(JeMimoRoka(D(1, 1, 2026)));
  EXPECT_FALSE(JeMimoRoka(D(31, 12, 2026)));
  EXPECT_TRUE(JeMimoRoka(D(31, 12, 2025)));
  EXPECT_TRUE(JeMimoRoka(D(1, 1, 2027)));
}

// Closed are the records before the open period of their year, every record of a
// year whose last period is closed (also in the first year), never a corrective one
// and, in the client's first year, nothing else.
TEST_F(UCT_ObdobieDPH, RecordInAClosedPeriod) {
  const struct {
    const char* sObdobie;
    bool bPrvyRok;
    const char* sMesiac;
    const char* sOpravne;
    bool bUzavrete;
  } aCases[] = {
      {"006", false, "005", "N", true},  {"006", false, "006", "N", false}, {"307", false, "205", "N", true},
      {"307", false, "307", "N", false}, {"307", false, "309", "N", false}, {"006", true, "005", "N", false},
      {"013", true, "012", "N", true},   {"500", true, "410", "N", true},   {"013", false, "005", "A", false},
      {"006", false, "005", "A", false}, {"500", false, "101", "A", false},
  };
  int nCislo = 0;
  for (const auto& t : aCases) {
    SCOPED_TRACE(std::string(t.sObdobie) + (t.bPrvyRok ? " first year " : " ") + t.sMesiac + " " + t.sOpravne);
    s.owner.Exec(QStringLiteral("DELETE FROM ksz.lokal_param"));
    Rok(2026, "A", t.sObdobie);
    if (!t.bPrvyRok)
      Rok(2025, "A", "013");
    ++nCislo;
    ZaznamDPH(nCislo, 100 + nCislo, t.sMesiac, 2026, t.sOpravne);
    EXPECT_EQ(JePoUzavierkeDPH(100 + nCislo), t.bUzavrete);
    EXPECT_EQ(s.module.TranCount(), 0);
  }
  EXPECT_FALSE(JePoUzavierkeDPH(999)) << "a document without a VAT record";
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

// The open period is that of the record's own year.
TEST_F(UCT_ObdobieDPH, RecordOfAnotherYear) {
  Rok(2025, "A", "013");
  Rok(2026, "A", "001");
  ZaznamDPH(1, 10, "011", 2025, "N");
  ZaznamDPH(2, 20, "011", 2026, "N");
  EXPECT_TRUE(JePoUzavierkeDPH(10));
  EXPECT_FALSE(JePoUzavierkeDPH(20));
}

// Every VAT record of the document stays locked for the caller's transaction.
TEST_F(UCT_ObdobieDPH, RecordLockedForTheCallersTransaction) {
  Rok(2026, "A", "001");
  ZaznamDPH(1, 10, "005", 2026, "N");
  ZaznamDPH(2, 10, "006", 2026, "N");
  const auto zamkni = [&](int nCislo) {
    s.owner.Begin();
    bool bZamknute = false;
    try {
      s.owner.Exec(QStringLiteral("SELECT 1 FROM ksz.suma_dph WHERE cislo_subjektu = %1 FOR UPDATE NOWAIT").arg(Cislo(nCislo)));
    } catch (const EDatabase&) {
      bZamknute = true;
    }
    s.owner.Rollback();
    return bZamknute;
  };
  ASSERT_TRUE(s.module.FBeginTransaction());
  EXPECT_FALSE(JePoUzavierkeDPH(10));
  EXPECT_TRUE(zamkni(1));
  EXPECT_TRUE(zamkni(2));
  EXPECT_TRUE(s.module.FEndTransaction());
  EXPECT_FALSE(zamkni(1));
  EXPECT_FALSE(zamkni(2));
}

// A failed check treats the document as closed and rolls the caller's work back.
TEST_F(UCT_ObdobieDPH, FailedCheckCountsAsClosed) {
  Rok(2026, "A", "001");
  s.AsOwner(QStringLiteral("REVOKE SELECT, UPDATE ON ksz.suma_dph FROM app"));
  ASSERT_TRUE(s.module.FBeginTransaction());
  s.module.SQLConnect.Exec(QStringLiteral("UPDATE ksz.lokal_param SET fd_od = 7 WHERE rok = 2026"));
  EXPECT_TRUE(JePoUzavierkeDPH(10));
  EXPECT_FALSE(s.module.FEndTransaction());
  ASSERT_EQ(s.prompter.aMessages.size(), 1);
  EXPECT_TRUE(s.prompter.aMessages[0].sText.startsWith(
      QStringLiteral("Chyba pri kontrole uzávierky DPH !\r\rChybové hlásenie:\r")))
      << s.Messages().toStdString();
  EXPECT_TRUE(s.owner.Value(QStringLiteral("SELECT fd_od FROM ksz.lokal_param WHERE rok = 2026")).isNull());
}

// A failure the caller reported before the check does not close an open document.
TEST_F(UCT_ObdobieDPH, EarlierFailureLeavesTheAnswer) {
  Rok(2026, "A", "001");
  ZaznamDPH(1, 10, "005", 2026, "N");
  ASSERT_TRUE(s.module.FBeginTransaction());
  SYS_Error->SetFail(QStringLiteral("Iná chyba !"));
  EXPECT_FALSE(JePoUzavierkeDPH(10));
  s.module.FEndTransaction();
  EXPECT_EQ(s.Messages(), QStringLiteral("Iná chyba !"));
}

// Once the last period of a year is closed, documents of that year are refused; the
// working year's own documents may still be recorded.
TEST_F(UCT_ObdobieDPH, LastPeriodOfTheYearClosed) {
  const struct {
    QDate dDatum;
    bool bNahravanie;
    const char* sObdobie;
    bool bSmie;
    const char* sSprava;
  } aCases[] = {
      {D(10, 5, 2026), true, "013", true, ""},
      {D(10, 5, 2026), false, "410", true, ""},
      {D(10, 5, 2025), true, "012", true, ""},
      {D(10, 5, 2025), true, "013",
       false, "Posledné daňové obdobie roka 2025 je uzavreté, nahrávanie dokladov do tohto obdobia nie je povolené !"},
      {D(10, 5, 2026), false, "500", false,
       "Posledné daňové obdobie roka 2026 je uzavreté, nahrávanie alebo zmena dokladov s kódom DPH nie je povolené !"},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.dDatum.toString().toStdString() + " " + t.sObdobie);
    s.prompter.aMessages.clear();
    Rok(t.dDatum.year(), "A", t.sObdobie);
    EXPECT_EQ(KontrolaRokaDPH(t.dDatum, t.bNahravanie), t.bSmie);
    EXPECT_EQ(s.Messages(), QString::fromUtf8(t.sSprava));
  }
}

// The payer kind of the working year decides, whatever the dates' years.
TEST_F(UCT_ObdobieDPH, DifferentPeriodsByTheWorkingYearsPayer) {
  const struct {
    const char* sMesacny;
    QDate d1, d2;
    bool bIne;
  } aCases[] = {
      {"A", D(31, 12, 2023), D(1, 1, 2024), true},  {"N", D(31, 12, 2023), D(1, 1, 2024), true},
      {"A", D(1, 4, 2024), D(30, 6, 2024), true},   {"N", D(1, 4, 2024), D(30, 6, 2024), false},
      {"X", D(1, 4, 2024), D(30, 6, 2024), false},  {"N", D(30, 6, 2024), D(1, 7, 2024), true},
  };
  Rok(2024, "A", "001");
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sMesacny + (" " + t.d1.toString().toStdString()));
    Rok(2026, t.sMesacny, "001");
    EXPECT_EQ(JeIneObdobieDPH(t.d1, t.d2), t.bIne);
  }
}

TEST_F(UCT_ObdobieDPH, RefineTheVATDate) {
  Rok(2026, "A", "001");
  EXPECT_FALSE(UpresniDatumDPH(D(3, 5, 2024), D(28, 5, 2024)).isValid()) << "one period: no question";

  const QStringList aMesiace{QStringLiteral("máj 2024"), QStringLiteral("jún 2024")};
  const QStringList aStvrtroky{QStringLiteral("2. štvrťrok 2024"), QStringLiteral("3. štvrťrok 2024")};
  const struct {
    const char* sMesacny;
    QDate dDruhy;
    bool bPrve;
    QDate dDatum;
    QStringList aObdobia;
  } aCases[] = {
      {"A", D(3, 6, 2024), true, D(28, 5, 2024), aMesiace},
      {"A", D(3, 6, 2024), false, D(3, 6, 2024), aMesiace},
      {"N", D(1, 7, 2024), true, D(28, 5, 2024), aStvrtroky},
      {"N", D(1, 7, 2024), false, D(1, 7, 2024), aStvrtroky},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sMesacny + std::string(t.bPrve ? " first" : " second"));
    Rok(2026, t.sMesacny, "001");
    s.prompter.aPeriodQuestions.clear();
    Vyber(t.bPrve);
    EXPECT_EQ(UpresniDatumDPH(D(28, 5, 2024), t.dDruhy), t.dDatum);
    EXPECT_EQ(Obdobia(), t.aObdobia);
  }
}

// The window 1 to 10 of the working year: a recording date inside it asks, outside
// it decides; in one period, or without a window, the base rule holds.
TEST_F(UCT_ObdobieDPH, RefineAReceivedInvoicesDate) {
  Rok(2026, "A", "001", 1, 10);
  Vyber(true);
  EXPECT_EQ(UpresniDatumDPHFD(D(5, 3, 2026), D(28, 2, 2026)), D(28, 2, 2026));
  EXPECT_EQ(Obdobia(), QStringList({QStringLiteral("február 2026"), QStringLiteral("marec 2026")}));
  Vyber(false);
  EXPECT_EQ(UpresniDatumDPHFD(D(5, 3, 2026), D(28, 2, 2026)), D(5, 3, 2026));
  s.prompter.aPeriodQuestions.clear();

  EXPECT_EQ(UpresniDatumDPHFD(D(12, 3, 2026), D(28, 2, 2026)), D(12, 3, 2026));
  EXPECT_EQ(UpresniDatumDPHFD(D(5, 3, 2026), D(2, 3, 2026)), D(2, 3, 2026));
  Rok(2026, "A", "001", 0, 10);
  EXPECT_EQ(UpresniDatumDPHFD(D(5, 3, 2026), D(28, 2, 2026)), D(28, 2, 2026));
  Rok(2026, "A", "001");
  EXPECT_EQ(UpresniDatumDPHFD(D(10, 3, 2004), D(20, 2, 2004)), D(10, 3, 2004));
  // A start day the month lacks is its last day: 28 February lies in the window.
  EXPECT_TRUE(s.prompter.aPeriodQuestions.isEmpty()) << "decided without a question";
  Rok(2026, "A", "001", 30, 31);
  Vyber(false);
  EXPECT_EQ(UpresniDatumDPHFD(D(28, 2, 2026), D(15, 1, 2026)), D(28, 2, 2026));
  EXPECT_EQ(Obdobia(), QStringList({QStringLiteral("január 2026"), QStringLiteral("február 2026")}));
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

// A VAT date outside the open period of its year asks; the payer kind is that of the
// date's year. The answer decides.
TEST_F(UCT_ObdobieDPH, VATDateOutsideTheOpenPeriod) {
  Rok(2026, "N", "101");
  Rok(2024, "A", "005");
  Rok(2025, "N", "204");
  const QString sNeskor = QStringLiteral("Daňový nárok vznikol v období 3. štvrťrok 2025\r"
                                         "Súčasné daňové obdobie v roku 2025 je 2. štvrťrok\r"
                                         "Chcete doklad zapísať do daňového obdobia 3. štvrťrok 2025 ?");
  const QString sSkor = QStringLiteral("D A Ň O V Ý   Ú N I K  !!!\r\rDaňová povinnosť vznikla v období marec 2024\r"
                                       "Súčasné daňové obdobie v roku 2024 je máj\r"
                                       "Chcete doklad zapísať do dodatočného daňového priznania \r"
                                       "za obdobie marec 2024 ?");
  const struct {
    QDate dDatum;
    const char* sStrana;
    TAnswer nOdpoved;
    bool bSmie;
    QString sOtazka;
  } aCases[] = {
      {D(20, 3, 2024), "VYS", TAnswer::Yes, true, sSkor},
      {D(20, 3, 2024), "VYS", TAnswer::No, false, sSkor},
      {D(15, 8, 2025), "VST", TAnswer::Yes, true, sNeskor},
      {D(15, 8, 2025), "", TAnswer::No, false, sNeskor},
      {D(20, 5, 2024), "VYS", TAnswer::Yes, true, QString()},
      {D(30, 6, 2025), "VST", TAnswer::Yes, true, QString()},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.dDatum.toString().toStdString() + " " + t.sStrana);
    s.prompter.aQuestions.clear();
    s.prompter.aWarningQuestions.clear();
    if (!t.sOtazka.isEmpty())
      s.prompter.Expect(QStringLiteral("v období"), t.nOdpoved);
    EXPECT_EQ(KontrolaObdobiaDPH(t.dDatum, QString::fromLatin1(t.sStrana)), t.bSmie);
    const QStringList aOtazky = t.sOtazka.isEmpty() ? QStringList() : QStringList{t.sOtazka};
    EXPECT_EQ(s.prompter.aQuestions, aOtazky);
    EXPECT_EQ(s.prompter.aWarningQuestions, aOtazky) << "asked as a warning";
  }
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

// A year whose last period is closed refuses without a question; a closed accounting
// year lets everything pass unchecked.
TEST_F(UCT_ObdobieDPH, VATDateOfAClosedYear) {
  Rok(2026, "A", "005");
  Rok(2025, "A", "013");
  EXPECT_FALSE(KontrolaObdobiaDPH(D(20, 12, 2025), QStringLiteral("VYS")));
  EXPECT_EQ(s.Messages(), QStringLiteral("Posledné daňové obdobie roka 2025 je uzavreté, nahrávanie alebo zmena "
                                         "dokladov s kódom DPH nie je povolené !"));
  s.prompter.aMessages.clear();
  s.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'A' WHERE rok = 2026"));
  EXPECT_TRUE(KontrolaObdobiaDPH(D(20, 12, 2025), QStringLiteral("VYS")));
  EXPECT_TRUE(KontrolaObdobiaDPH(D(20, 1, 2026), QStringLiteral("VST")));
  EXPECT_TRUE(s.prompter.aQuestions.isEmpty());
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

TEST_F(UCT_ObdobieDPH, DeliveryDateOfARecord) {
  SampleModule::InstallDoklad(s.owner);
  s.AsOwner(QStringLiteral(
      "ALTER TABLE ksz.smp_doklad ADD COLUMN d_dodania date;"
      "INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
      "VALUES (501, 9002, 2026, 'D00001', 'Doklad 1', localtimestamp, localtimestamp, 0, 0), "
      "(502, 9002, 2026, 'D00002', 'Doklad 2', localtimestamp, localtimestamp, 0, 0);"
      "INSERT INTO ksz.smp_doklad (cislo_subjektu, d_dodania) VALUES (501, DATE '2026-02-27'), (502, NULL)"));
  const QDate dDefault = D(1, 6, 2026);
  EXPECT_EQ(GetDatumDodania(dDefault, 0), dDefault);
  EXPECT_EQ(GetDatumDodania(dDefault, -5), dDefault);
  EXPECT_EQ(GetDatumDodania(dDefault, 501), D(27, 2, 2026));
  EXPECT_FALSE(GetDatumDodania(dDefault, 502).isValid());
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();

  EXPECT_FALSE(GetDatumDodania(dDefault, 999).isValid());
  ASSERT_EQ(s.prompter.aMessages.size(), 1);
  EXPECT_TRUE(s.prompter.aMessages[0].sText.startsWith(
      QStringLiteral("Chyba pri načítaní čísla triedy podľa čísla subjektu 999 !")));
}

} // namespace
