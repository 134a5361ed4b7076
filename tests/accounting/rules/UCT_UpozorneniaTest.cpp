#include "accounting/rules/UCT_Upozornenia.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// A client in the working year 2026 with a folder 9102 for the documents and cards
// the tests make.
class UCT_Upozornenia : public testing::Test {
protected:
  UCT_Upozornenia() {
    s.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9102, 'Záznamy testu')"));
  }

  // A register row of year nRok with its row in sTabulka: the columns sStlpce with
  // the values sHodnoty (SQL literals).
  void Zaznam(const char* sTabulka, int nRok, const QString& sStlpce, const QString& sHodnoty) {
    const int n = s.owner
                      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) "
                                            "VALUES (9102, :rok, 'Z' || nextval('ksz.subjekty_cislo_subjektu_seq'), 0, 0) "
                                            "RETURNING cislo_subjektu"),
                             {{QStringLiteral("rok"), nRok}})
                      .toInt();
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.%1 (cislo_subjektu, %2) VALUES (%3, %4)")
                     .arg(QLatin1String(sTabulka), sStlpce)
                     .arg(n)
                     .arg(sHodnoty));
  }

  // Documents of table sTabulka in the states sStavy, one character each.
  void Doklady(const char* sTabulka, int nRok, const QString& sStavy) {
    for (const QChar c : sStavy)
      Zaznam(sTabulka, nRok, QStringLiteral("stav"), QStringLiteral("'%1'").arg(c));
  }

  QString Spravy() const { return s.Messages(); }

  TClientSession s;
};

// Every kind of document counts, each only in its own year and only when not posted;
// an empty or blank year is the working year. The warning names the count, and is
// empty without one.
TEST_F(UCT_Upozornenia, UnpostedDocumentsOfTheYear) {
  // Unposted in 2026: 1 statement, 2 cash documents, 4 advances, 8 internal documents.
  Doklady("bankove_vypisy_hlavicka", 2026, QStringLiteral("ZR"));
  Doklady("pokladnicne_doklady_hlavicka", 2026, QStringLiteral("ZSR"));
  Doklady("preddavky_hlavicka", 2026, QStringLiteral("ZZZZR"));
  Doklady("ju_interne_hlavicka", 2026, QStringLiteral("ZZZZZZZZRR"));
  Doklady("bankove_vypisy_hlavicka", 2025, QStringLiteral("ZZR"));
  Doklady("ju_interne_hlavicka", 2025, QStringLiteral("SR"));
  Doklady("preddavky_hlavicka", 2024, QStringLiteral("RR"));
  const struct {
    const char* sRok;
    int nPocet;
  } aCases[] = {{"", 15}, {"  ", 15}, {"2026", 15}, {" 2026 ", 15}, {"2025", 3}, {"2024", 0}, {"2027", 0}};
  for (const auto& c : aCases) {
    EXPECT_EQ(GetPocetNerozuctovanych(QString::fromLatin1(c.sRok)), c.nPocet) << '"' << c.sRok << '"';
    EXPECT_EQ(GetTextNerozuctovane(QString::fromLatin1(c.sRok)),
              c.nPocet ? QStringLiteral("POZOR ! Účtovníctvo obsahuje nezaúčtované doklady (počet: %1 ) !").arg(c.nPocet)
                       : QString())
        << '"' << c.sRok << '"';
  }
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << Spravy().toStdString();
}

// A failed count reports why and drops the counts already made.
TEST_F(UCT_Upozornenia, FailedCountOfUnpostedDocuments) {
  Doklady("bankove_vypisy_hlavicka", 2026, QStringLiteral("ZZ"));
  s.AsOwner(QStringLiteral("REVOKE SELECT ON ksz.preddavky_hlavicka FROM app"));
  EXPECT_EQ(GetPocetNerozuctovanych(QString()), 0);
  ASSERT_EQ(s.prompter.aMessages.size(), 1);
  EXPECT_TRUE(s.prompter.aMessages[0].sText.startsWith(
      QStringLiteral("Chyba pri načítaní počtu nerozúčtovaných dokladov, chybové hlásenie: ")))
      << Spravy().toStdString();
  EXPECT_GT(s.prompter.aMessages[0].sText.size(),
            QStringLiteral("Chyba pri načítaní počtu nerozúčtovaných dokladov, chybové hlásenie: ").size())
      << "the cause follows";
}

// Each card is rounded to cents before the sum: three cards of half a cent give three
// cents, not the two of the rounded sum. Cards of another year never count.
TEST_F(UCT_Upozornenia, OpeningValueOfStockCards) {
  const QString sStlpce = QStringLiteral("skladpol, cena_ps, stav_ps");
  Zaznam("ju_karty_hlavicka", 2026, sStlpce, QStringLiteral("'5001', 0.005, 1"));
  Zaznam("ju_karty_hlavicka", 2026, sStlpce, QStringLiteral("'5002', 0.005, 1"));
  Zaznam("ju_karty_hlavicka", 2026, sStlpce, QStringLiteral("'5003', 0.005, 1"));
  Zaznam("ju_karty_hlavicka", 2026, sStlpce, QStringLiteral("'9001', 12.3456, 10"));
  Zaznam("ju_karty_hlavicka", 2026, sStlpce, QStringLiteral("'2001', 1.25, -2"));
  Zaznam("ju_karty_hlavicka", 2026, sStlpce, QStringLiteral("'2002', NULL, 4"));
  Zaznam("ju_karty_hlavicka", 2025, sStlpce, QStringLiteral("'5009', 100, 1"));
  const struct {
    const char* sDruh;
    const char* sHodnota;
  } aCases[] = {{"5", "0.0300"}, {"9", "123.4600"}, {"2", "-2.5000"}, {"", "120.9900"}, {"7", "0.0000"}};
  for (const auto& c : aCases)
    EXPECT_EQ(GetPocHodnotaJUKariet(QString::fromLatin1(c.sDruh)).ToNumeric(), QString::fromLatin1(c.sHodnota))
        << '"' << c.sDruh << '"';
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << Spravy().toStdString();

  s.AsOwner(QStringLiteral("REVOKE SELECT ON ksz.ju_karty_hlavicka FROM app"));
  EXPECT_EQ(GetPocHodnotaJUKariet(QString()).ToNumeric(), QStringLiteral("0.0000"));
  EXPECT_EQ(s.prompter.aMessages.size(), 1) << Spravy().toStdString();
}

} // namespace

// Journal rows not taken over into the ledger, of the year asked (empty or blank:
// the working year), and the warning the report dialogs show of them.
TEST_F(UCT_Upozornenia, JournalRowsNotTakenOver) {
  const auto riadky = [this](int nRok, const QString& sPrevzate) {
    for (const QChar c : sPrevzate)
      Zaznam("dennik", nRok, QStringLiteral("prv_doklad, prv_riadok, datum, mesiac, prevzaty"),
             QStringLiteral("0, 1, '%1-05-01', 5, '%2'").arg(nRok).arg(c));
  };
  riadky(2026, QStringLiteral("AANNAN"));
  riadky(2025, QStringLiteral("AA"));
  riadky(2024, QStringLiteral("N"));
  const struct {
    const char* sRok;
    int nPocet;
    const char* sText;
  } aCases[] = {
      {"", 3, "POZOR ! Účtovný denník obsahuje neprevzaté pohyby (počet: 3 ) !"},
      {" ", 3, "POZOR ! Účtovný denník obsahuje neprevzaté pohyby (počet: 3 ) !"},
      {"2026", 3, "POZOR ! Účtovný denník obsahuje neprevzaté pohyby (počet: 3 ) !"},
      {"2025", 0, ""},
      {"2024", 1, "POZOR ! Účtovný denník obsahuje neprevzaté pohyby (počet: 1 ) !"},
      {"2023", 0, ""},
  };
  for (const auto& c : aCases) {
    EXPECT_EQ(GetPocetNeprevzatych(QString::fromLatin1(c.sRok)), c.nPocet) << '"' << c.sRok << '"';
    EXPECT_EQ(GetTextNeprevzate(QString::fromLatin1(c.sRok)), QString::fromUtf8(c.sText)) << '"' << c.sRok << '"';
  }
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << Spravy().toStdString();

  // A count that fails reports why; the dialogs then show no warning.
  s.AsOwner(QStringLiteral("REVOKE SELECT ON ksz.dennik FROM app"));
  EXPECT_EQ(GetTextNeprevzate(QString()), QString());
  ASSERT_EQ(s.prompter.aMessages.size(), 1);
  EXPECT_TRUE(s.prompter.aMessages[0].sText.startsWith(
      QStringLiteral("Chyba pri načítaní počtu neprevzatých záznamov, chybové hlásenie: ")))
      << Spravy().toStdString();
}
