#include "support/ClientSession.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <gtest/gtest.h>
#include <QHash>
#include <atomic>

namespace {
// Partners (class 11, history kept) in folder 9018 with unique codes; invoices
// (class 21, per year) in folder 100 with unique codes; notes (class 5) without.
// The notes replace the delivered class and folder 5 with its records, the test's
// partners class 11, its invoices class 21.
const char* const sCatalogue =
    "DELETE FROM ksz.subjekty WHERE zlozka IN (5, 11); DELETE FROM ksz.zlozky WHERE cislo_zlozky IN (5, 11); DELETE FROM ksz.triedy WHERE cislo_triedy IN (5, 11, 21);"
    "INSERT INTO ksz.triedy (cislo_triedy, podla_obdobia, tabulka_hlavicka) VALUES "
    "(11, 'N', 'ksz.test_partner'), (21, 'A', 'ksz.test_doklad'), (5, 'N', 'ksz.test_poznamka');"
    "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, jednoznacna_referencia) VALUES "
    "(9018, 'Partneri', 11, '', 'A'), (100, 'Faktúry', 21, 'FA####', 'A'), (5, 'Poznámky', 5, '', 'N');";

struct TRegister : TClientSession {
  TRegister() { AsOwner(QString::fromUtf8(sCatalogue)); }
  int Save(const QString& sOp, int nID, const QString& sRefer, const QString& sNazov, int nZlozka,
           const QString& sRok = QStringLiteral("2026")) {
    module.FBeginTransaction();
    const bool bOk = module.FUpdateSubjekty(sOp, nID, sRefer, sNazov, nZlozka, false, sRok);
    module.FEndTransaction();
    return bOk ? nID : 0;
  }
  QString History(int nID) {
    return owner
        .Value(QStringLiteral("SELECT coalesce(string_agg(operacia || ':' || atribut || ':' || coalesce(povodna_hodnota, '') "
                              "|| '>' || nova_hodnota, ' ' ORDER BY id), '') FROM ksz.historia_zmien WHERE zaznam = :z"),
               {{QStringLiteral("z"), nID}})
        .toString();
  }
  QString Codes(int nZlozka) {
    return owner
        .Value(QStringLiteral("SELECT coalesce(string_agg(refer, ',' ORDER BY cislo_subjektu), '') FROM ksz.subjekty "
                              "WHERE zlozka = :z"),
               {{QStringLiteral("z"), nZlozka}})
        .toString();
  }
};
} // namespace

TEST(SYS_Register, WritesRowsAndTheirHistory) {
  TRegister t;
  const int nID = t.Save(QStringLiteral("I"), 0, QStringLiteral("O'Neil"), QStringLiteral("Ján 'Jano' Novák"), 9018);
  ASSERT_GT(nID, 0);
  EXPECT_EQ(t.Codes(9018), QStringLiteral("ONeil"));
  EXPECT_EQ(t.History(nID), QStringLiteral("I:Referencia:>ONeil I:Názov:>Ján Jano Novák"));
  const qint64 nTs = t.owner.Value(QStringLiteral("SELECT ts FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(nID)).toLongLong();

  EXPECT_EQ(t.Save(QStringLiteral("U"), nID, QStringLiteral("ONeil"), QStringLiteral("Ján Novák"), 9018), nID);
  EXPECT_EQ(t.Save(QStringLiteral("U"), nID, QStringLiteral("ONeil"), QStringLiteral("Ján Novák"), 9018), nID);
  EXPECT_EQ(t.History(nID), QStringLiteral("I:Referencia:>ONeil I:Názov:>Ján Jano Novák U:Názov:Ján Jano Novák>Ján Novák"));
  EXPECT_GT(t.owner.Value(QStringLiteral("SELECT ts FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(nID)).toLongLong(), nTs);

  const int nNote = t.Save(QStringLiteral("I"), 0, QString(), QStringLiteral("poznámka"), 5);
  EXPECT_EQ(t.History(nNote), QString()) << "other classes keep no history";
  EXPECT_EQ(t.Save(QStringLiteral("I"), 0, QStringLiteral("X"), QStringLiteral("X"), 999), 0);
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Zložka č. 999 neexistuje v databáze !")));
}

TEST(SYS_Register, CodesUniqueInTheirFolder) {
  TRegister t;
  struct {
    const char* sRefer;
    int nZlozka;
    const char* sRok;
    bool bSaved;
  } cases[] = {
      {"ABC", 9018, "2026", true},      {"abc ", 9018, "2026", false}, // case and trailing blanks ignored
      {"A'BC", 9018, "2025", false},    {"", 9018, "2026", true},       // apostrophes stripped first
      {"", 9018, "2026", false},        {"FA0001", 100, "2025", true}, // empty codes collide too
      {"FA0001", 100, "2026", true},  {"fa0001", 100, "2026", false}, // per year for a class kept by years
      {"ABC", 5, "2026", true},       {"ABC", 5, "2026", true},     // a folder without the rule
  };
  for (const auto& c : cases) {
    t.prompter.aMessages.clear();
    const int nID = t.Save(QStringLiteral("I"), 0, QString::fromUtf8(c.sRefer), QStringLiteral("n"), c.nZlozka,
                           QString::fromLatin1(c.sRok));
    EXPECT_EQ(nID > 0, c.bSaved) << c.sRefer << " in " << c.nZlozka << "/" << c.sRok;
    EXPECT_EQ(t.Messages(), c.bSaved ? QString() : QStringLiteral("Záznam už existuje !")) << c.sRefer;
  }
  EXPECT_EQ(t.Codes(9018), QStringLiteral("ABC,"));
  EXPECT_EQ(t.Codes(100), QStringLiteral("FA0001,FA0001"));
}

// In a folder kept per year a code is unique in the year of the record: an edit of a
// record of another year than the session's counts in the record's own year.
TEST(SYS_Register, EditCountsInTheRecordsOwnYear) {
  TRegister t;
  QHash<QString, int> aIDs;
  const struct {
    const char* sOp;
    const char* sZaznam; // the record inserted or edited
    const char* sRefer;
    const char* sRok;    // of an insert; an edit is saved in the session's year 2026
    bool bSaved;
  } cases[] = {
      {"I", "a", "FA0001", "2025", true},  {"I", "c", "FA0003", "2025", true},
      {"I", "b", "FA0002", "2026", true},  {"I", "x", "fa0003", "2025", false},
      {"U", "a", "FA0001", "2026", true},  // its own code
      {"U", "a", "FA0002", "2026", true},  // the code exists only in the session's year
      {"U", "a", "FA0003", "2026", false}, // the code exists in the record's own year
      {"U", "b", "FA0003", "2026", true},  // a record of the session's year, the code of another year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sOp) + " " + c.sZaznam + " " + c.sRefer);
    t.prompter.aMessages.clear();
    const QString sZaznam = QString::fromLatin1(c.sZaznam);
    const int nID = t.Save(QString::fromLatin1(c.sOp), aIDs.value(sZaznam), QString::fromLatin1(c.sRefer),
                           QStringLiteral("n"), 100, QString::fromLatin1(c.sRok));
    EXPECT_EQ(nID > 0, c.bSaved);
    EXPECT_EQ(t.Messages(), c.bSaved ? QString() : QStringLiteral("Záznam už existuje !"));
    if (nID > 0)
      aIDs.insert(sZaznam, nID);
  }
  EXPECT_EQ(t.Codes(100), QStringLiteral("FA0002,FA0003,FA0003")) << "the refused edit was rolled back";
}

// Two sessions save the same code into one folder at the same moment: the
// second waits for the first and is then refused, leaving nothing behind.
TEST(SYS_Register, ConcurrentSaveOfOneCodeWaitsAndIsRefused) {
  TRegister t;
  t.module.FBeginTransaction();
  int nFirst = 0;
  ASSERT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("I"), nFirst, QStringLiteral("P001"), QStringLiteral("Prvý"), 9018,
                                       false, QStringLiteral("2026")));
  std::atomic<bool> bSecond = true;
  TSecondSession second(t.db, [&] {
    int nID = 0;
    SYS_ConnectionForm->FBeginTransaction();
    bSecond = SYS_ConnectionForm->FUpdateSubjekty(QStringLiteral("I"), nID, QStringLiteral("p001"),
                                                  QStringLiteral("Druhý"), 9018, false, QStringLiteral("2026"));
    SYS_ConnectionForm->FEndTransaction();
  });
  // The second session is blocked on the folder until the first commits.
  EXPECT_TRUE(second.WaitsForLock(t.owner));
  t.module.FEndTransaction();
  second.Join();
  EXPECT_FALSE(bSecond);
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Záznam už existuje !")));
  EXPECT_EQ(t.Codes(9018), QStringLiteral("P001"));
}

// A save asked to number the record (its code is the folder's proposal, not typed)
// takes the folder's next code of the record's own year as it stands at the save,
// whatever was proposed earlier; the update of a record keeps its code.
TEST(SYS_Register, ProposalIsNumberedInTheRecordsYearAtTheSave) {
  TRegister t;
  for (const char* s : {"FA0001", "FA0002"})
    ASSERT_GT(t.Save(QStringLiteral("I"), 0, QString::fromLatin1(s), QStringLiteral("n"), 100), 0);
  ASSERT_GT(t.Save(QStringLiteral("I"), 0, QStringLiteral("FA0001"), QStringLiteral("n"), 100, QStringLiteral("2025")), 0);
  const struct {
    const char* sRok;
    const char* sTaken;
  } aCases[] = {{"2026", "FA0003"}, {"2025", "FA0002"}, {"2026", "FA0004"}, {"2027", "FA0001"}};
  int nLast = 0;
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sRok);
    int nID = 0;
    QString sCislo;
    t.module.FBeginTransaction();
    EXPECT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("I"), nID, QStringLiteral("FA0001"), QStringLiteral("n"), 100,
                                         false, QString::fromLatin1(k.sRok), &sCislo));
    EXPECT_TRUE(t.module.FEndTransaction());
    EXPECT_EQ(sCislo, QString::fromLatin1(k.sTaken));
    EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT refer || '/' || rok FROM ksz.subjekty WHERE cislo_subjektu = :id"),
                            {{QStringLiteral("id"), nID}})
                  .toString(),
              QString::fromLatin1(k.sTaken) + QLatin1Char('/') + QString::fromLatin1(k.sRok));
    nLast = nID;
  }
  EXPECT_EQ(t.Messages(), QString());

  QString sCislo = QStringLiteral("nezmenený");
  t.module.FBeginTransaction();
  EXPECT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("U"), nLast, QStringLiteral("FA0009"), QStringLiteral("n"), 100,
                                       false, QStringLiteral("2027"), &sCislo));
  t.module.FEndTransaction();
  EXPECT_EQ(sCislo, QStringLiteral("nezmenený"));
  EXPECT_EQ(t.Codes(100), QStringLiteral("FA0001,FA0002,FA0001,FA0003,FA0002,FA0004,FA0009"));
}

TEST(SYS_Register, ClosedPeriodGuard) {
  TRegister t;
  t.AsOwner(QStringLiteral(
      "INSERT INTO ksz.lokal_param (rok) VALUES (2024), (2025), (2026);"
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok) VALUES "
      "(2024, 'A', 'N', '99', 'A'), (2025, 'A', 'A', '0', 'N'), (2026, 'N', 'N', '3', 'N')"));
  struct {
    int nRok, nTrieda;
    const char* sText;
  } cases[] = {
      {2024, 21, "Rok 2024 je uzavretý, aktualizácia dokladov nie je povolená !"},
      {2024, 30, "Rok 2024 je uzavretý, aktualizácia záloh nie je povolená !"},
      {2024, 31, "Rok 2024 je uzavretý, aktualizácia pohľadávok a záväzkov nie je povolená !"},
      {2025, 31, ""}, // invoices of a closed year stay open while FAKTURY is "A"
      {2025, 21, "Rok 2025 je uzavretý, aktualizácia dokladov nie je povolená !"},
      {2026, 21, "Počas ročnej uzávierky 2026 nie je povolené aktualizovať doklady !"},
      {2026, 508, "Predchádzajúci rok majetku ešte nie je uzavretý !"},
      {2025, 508, ""},
      {2023, 21, "Rok 2023 je uzavretý, aktualizácia dokladov nie je povolená !"}, // no row reads as closed
      {2024, 11, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(t.module.FKontrolaUzavierky(c.nRok, c.nTrieda), QString::fromUtf8(c.sText)) << c.nRok << "/" << c.nTrieda;

  SYS_Global->sRok = QStringLiteral("2024"); // the client's first year: no closing step applies
  EXPECT_EQ(t.module.FKontrolaUzavierky(2026, 21), QString());

  int nID = 0;
  t.module.FBeginTransaction();
  EXPECT_FALSE(t.module.FUpdateSubjekty(QStringLiteral("I"), nID, QStringLiteral("FA1"), QString(), 100, true,
                                        QStringLiteral("2024")));
  t.module.FEndTransaction();
  EXPECT_EQ(t.Codes(100), QString());
  // Without the program's guard the database still keeps the closed year.
  EXPECT_EQ(t.Save(QStringLiteral("I"), 0, QStringLiteral("FA1"), QString(), 100, QStringLiteral("2024")), 0);
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Rok 2024 je uzavretý, zmena údajov nie je povolená !")))
      << t.Messages().toStdString();
  EXPECT_EQ(t.Codes(100), QString());
}

// A connection lost in the middle of a save: the failure names the register and
// the server's reason, the transaction ends without a second error, nothing stays.
TEST(SYS_Register, LostConnectionEndsTheSaveCleanly) {
  TRegister t;
  const int nPid = t.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  t.module.FBeginTransaction();
  int nID = 0;
  ASSERT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("I"), nID, QStringLiteral("A1"), QString(), 9018, false,
                                       QStringLiteral("2026")));
  TSYS_Connection admin(QStringLiteral("admin"));
  admin.Connect(t.db.Info());
  admin.Exec(QStringLiteral("SELECT pg_terminate_backend(:pid)"), {{QStringLiteral("pid"), nPid}});
  EXPECT_FALSE(t.module.FUpdateSubjekty(QStringLiteral("I"), nID, QStringLiteral("A2"), QString(), 9018, false,
                                        QStringLiteral("2026")));
  EXPECT_TRUE(t.Messages().startsWith(QStringLiteral("Chyba pri aktualizácií tabuľky \"subjekty\" !\r\rChybové hlásenie:\r")));
  EXPECT_FALSE(t.module.FEndTransaction());
  EXPECT_EQ(t.module.TranCount(), 0);
  EXPECT_EQ(t.Codes(9018), QString());
}

// Codes numbered one after another in one transaction follow each other, per year;
// a register row the session writes meanwhile by a statement of its own, and a new
// transaction, make the numbering read the register again.
TEST(SYS_Register, NumberingWithinOneTransaction) {
  TRegister t;
  TSYS_Connection& c = t.module.SQLConnect;
  const auto cislo = [&](const char* sRok) {
    int nID = 0;
    QString sCislo;
    EXPECT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("I"), nID, QString(), QStringLiteral("n"), 100, false,
                                         QString::fromLatin1(sRok), &sCislo));
    return sCislo;
  };
  QStringList a;
  t.module.FBeginTransaction();
  a << cislo("2026") << cislo("2026") << cislo("2025") << cislo("2026");
  c.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                        "VALUES (100, 2026, 'FA0007', 'n', 0, 0)"));
  a << cislo("2026");
  EXPECT_TRUE(t.module.FEndTransaction());
  t.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                              "VALUES (100, 2026, 'FA0020', 'n', 0, 0)"));
  t.module.FBeginTransaction();
  a << cislo("2026");
  EXPECT_TRUE(t.module.FEndTransaction());
  EXPECT_EQ(a, (QStringList{QStringLiteral("FA0001"), QStringLiteral("FA0002"), QStringLiteral("FA0001"),
                            QStringLiteral("FA0003"), QStringLiteral("FA0008"), QStringLiteral("FA0021")}));
  EXPECT_EQ(t.Messages(), QString());
}

// Numbers reserved for a transaction go to its numbered register rows in turn, and
// such a row checks its code in its own insert, which no one waits for: a code
// taken already (case and trailing blanks ignored) fails the transaction at its
// end, and nothing of it stays.
TEST(SYS_Register, ReservedNumbersAndTheCheckOfTheirCodes) {
  TRegister t;
  t.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                              "VALUES (100, 2026, 'fa0003 ', 'n', 0, 0)"));
  const auto cislo = [&](int& nID) {
    QString sCislo;
    EXPECT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("I"), nID, QString(), QStringLiteral("n"), 100, false,
                                         QStringLiteral("2026"), &sCislo));
    return sCislo;
  };
  int nPrvy = 0, nDruhy = 0;
  t.module.FBeginTransaction();
  t.module.RezervujCisla(2);
  EXPECT_EQ(cislo(nPrvy), QStringLiteral("FA0001"));
  EXPECT_EQ(cislo(nDruhy), QStringLiteral("FA0002"));
  EXPECT_TRUE(t.module.FEndTransaction());
  EXPECT_EQ(nDruhy, nPrvy + 1);
  EXPECT_EQ(t.Messages(), QString());

  int nTreti = 0;
  EXPECT_FALSE(t.module.RunInTransaction(QStringLiteral("Chyba pri uložení záznamu !"), [&] {
    t.module.RezervujCisla(2);
    EXPECT_EQ(cislo(nTreti), QStringLiteral("FA0003"));
  }));
  EXPECT_EQ(nTreti, nDruhy + 1);
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Záznam už existuje !"))) << qPrintable(t.Messages());
  EXPECT_EQ(t.Codes(100), QStringLiteral("fa0003 ,FA0001,FA0002"));
}

// Codes numbered in two folders in turn in one transaction each follow their own
// folder's last code, the folder's row and its highest code read once: the other
// folder's rows the register writes leave a folder's last code as it was. An update
// or a deletion of a folder's rows makes its numbering read the register again (a
// deleted highest code is given again), and leaves the other folder's as it was.
TEST(SYS_Register, NumberingOfTwoFoldersInTurn) {
  TRegister t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, jednoznacna_referencia) "
                           "VALUES (101, 'Dobropisy', 21, 'FB####', 'A')"));
  TSYS_Connection& c = t.module.SQLConnect;
  QStringList a;
  QList<qint64> aTripy;
  int nPoslednyFB = 0;
  const auto cislo = [&](int nZlozka) {
    const qint64 nPred = c.Counts().nTrips;
    int nID = 0;
    QString sCislo;
    EXPECT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("I"), nID, QString(), QStringLiteral("n"), nZlozka, false,
                                         QStringLiteral("2026"), &sCislo));
    if (nZlozka == 101)
      nPoslednyFB = nID;
    a << sCislo;
    aTripy << c.Counts().nTrips - nPred;
  };
  t.module.FBeginTransaction();
  t.module.RezervujCisla(10);
  for (int nZlozka : {100, 101, 100, 101, 100, 101})
    cislo(nZlozka);
  // A stored record's save in folder 100, by the register's write.
  int nPrvy = c.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = 'FA0001'")).toInt();
  EXPECT_TRUE(t.module.FUpdateSubjekty(QStringLiteral("U"), nPrvy, QStringLiteral("FA0001"), QStringLiteral("zmenený"),
                                       100, false, QStringLiteral("2026")));
  cislo(101);
  cislo(100);
  EXPECT_EQ(t.module.FDeleteSubjekty({nPoslednyFB}, {101}), 1);
  cislo(100);
  cislo(101);
  EXPECT_TRUE(t.module.FEndTransaction());
  EXPECT_EQ(a, (QStringList{QStringLiteral("FA0001"), QStringLiteral("FB0001"), QStringLiteral("FA0002"),
                            QStringLiteral("FB0002"), QStringLiteral("FA0003"), QStringLiteral("FB0003"),
                            QStringLiteral("FB0004"), QStringLiteral("FA0004"), QStringLiteral("FA0005"),
                            QStringLiteral("FB0004")}));
  // The first of each folder reads its row and its highest code (the very first the
  // user's number too); after the update folder 100 reads its highest code again,
  // after the deletion folder 101.
  EXPECT_EQ(aTripy, (QList<qint64>{3, 2, 0, 0, 0, 0, 0, 1, 0, 1}));
  EXPECT_EQ(t.Codes(101), QStringLiteral("FB0001,FB0002,FB0003,FB0004"));
  EXPECT_EQ(t.Messages(), QString());
}
