/*
 * Checks how defaults for accounting documents are looked up in the database: shared accounts,
 * invoice numbers, bank accounts, payment methods, texts and control statement codes. The fixture
 * opens a client session and writes the basic rows, each test adds its own through the owner's
 * connection, and then the functions are called without being handed that session. An outcome has
 * up to three parts: the returned value, the failure flag in SYS_Error and the messages caught by
 * the session. Flag and messages outlast a single call, so the order of checks matters, and loops
 * that expect failures clear both.
 */
#include "accounting/rules/UCT_Predvolby.h"

#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Error.h"
#include <gtest/gtest.h>

namespace {

// A client in the working year 2026 with a folder 9101 for the records the tests
// make and the shared accounts of 2026: column k holds 100 + k.
class UCT_Predvolby : public testing::Test {
protected:
  // The old shared accounts are deleted first, so the 2026 row is the only one and 2025 can serve
  // as a year without a row. The count of columns starts after rok: ucet_dod is third and holds
  // 103, kont_zaokr is sixteenth and holds 116. A result therefore shows which column was read.
  UCT_Predvolby() {
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (9101, 'Záznamy testu');"
        "DELETE FROM ksz.spolocne_ucty;"
        "INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_zvlpoh, ucet_dod, ucet_zvlzav, ucet_pospred, ucet_pripred, "
        "  ucet_ces, ucet_vnuzuc, ucet_kurz_straty, ucet_kurz_zisky, utvar_kurz, okruh_kurz, kont_samo, "
        "  ucet_pospred_dph, ucet_pripred_dph, kont_zaokr) "
        "VALUES (2026, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116)"));
  }

  // A register row of folder nZlozka with code sRefer; its record number.
  int Zaznam(const QString& sRefer, int nZlozka = 9101) {
    // RETURNING hands back the number of the new row, which the rows of the detail tables then use
    // as their cislo_subjektu.
    return s.owner
        .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) "
                              "VALUES (:zlozka, 2026, :refer, 0, 0) RETURNING cislo_subjektu"),
               {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("refer"), sRefer}})
        .toInt();
  }

  // The register row must come first, because the header is stored under its number. sRefer is the
  // document code that the duplicate messages quote, and sCislo is the invoice number being
  // compared.
  int Faktura(const char* sTabulka, const QString& sRefer, int nPartner, const QString& sCislo) {
    const int n = Zaznam(sRefer);
    // A table name cannot be a bound parameter, so it is put into the text of the statement; the
    // values are bound.
    s.owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, partner, parznak) VALUES (:cs, :p, :c)")
                     .arg(QLatin1String(sTabulka)),
                 {{QStringLiteral("cs"), n}, {QStringLiteral("p"), nPartner}, {QStringLiteral("c"), sCislo}});
    return n;
  }

  // Constructed before the body of the fixture's constructor runs, which already writes through
  // it. GoogleTest makes a new fixture object for each test.
  TClientSession s;
};

TEST_F(UCT_Predvolby, SharedAccountOfADocumentKind) {
  const struct {
    const char* sDruh;
    const char* sTyp;
    int nUcet;
    int nOdpoved;
  } aCases[] = {
      {"OF", "U", 0, 101}, {"OF", "U", 7, 7},     {"OZ", "I", 0, 106}, {"OZ", "I", 7, 106}, {"OI", "I", 0, 102},
      {"OI", "I", 7, 7},   {"DF", "I", 0, 103},   {"DF", "I", 7, 7},   {"DZ", "U", 0, 105}, {"DZ", "U", 7, 105},
      {"DI", "U", 0, 104}, {"DI", "U", 7, 7},     {"XX", "I", 0, 101}, {"XX", "I", 7, 7},   {"XX", "U", 0, 103},
      {"XX", "U", 7, 7},   {"of", "U", 0, 103},
  };
  for (const auto& c : aCases) {
    SYS_Error->Reset();
    EXPECT_EQ(GetSpolocnyUcetDruhu(QStringLiteral("2026"), QString::fromLatin1(c.sDruh), QString::fromLatin1(c.sTyp),
                                   c.nUcet),
              c.nOdpoved)
        << c.sDruh << " " << c.sTyp << " " << c.nUcet;
    EXPECT_FALSE(SYS_Error->Failed());
  }
  EXPECT_TRUE(s.Messages().isEmpty()) << s.Messages().toStdString();

  // A kind with no shared account fails with the routine's message.
  EXPECT_EQ(GetSpolocnyUcetDruhu(QStringLiteral("2026"), QStringLiteral("XX"), QStringLiteral("Z"), 7), 0);
  // With type Z there is nothing to fall back on, and even the given account 7 is not returned.
  EXPECT_TRUE(SYS_Error->Failed());
  // Only the beginning is compared, since the text of the error itself follows it.
  EXPECT_TRUE(s.Messages().startsWith(QStringLiteral("Chyba pri načítaní spoločného účtu z konfigurácie !\r\r"
                                                     "Chybové hlásenie:\r")))
      << s.Messages().toStdString();
}

TEST_F(UCT_Predvolby, SharedAccountByColumn) {
  EXPECT_EQ(GetSpolocnyUcet(QStringLiteral("2026"), QStringLiteral("KONT_ZAOKR")), 116);
  EXPECT_EQ(GetSpolocnyUcet(QStringLiteral("2026"), QStringLiteral("UCET_KURZ_ZISKY")), 110);
  // A year without a row answers 0 and reports nothing.
  EXPECT_EQ(GetSpolocnyUcet(QStringLiteral("2025"), QStringLiteral("UCET_DOD")), 0);
  EXPECT_EQ(GetSpolocnyUcetDruhu(QStringLiteral("2025"), QStringLiteral("DF"), QStringLiteral("U"), 0), 0);
  // Must stand before the call with the wrong column, which sets the flag and leaves a message.
  EXPECT_FALSE(SYS_Error->Failed());
  EXPECT_TRUE(s.Messages().isEmpty()) << s.Messages().toStdString();
  // A column the table does not have is a failure with the neutral answer.
  EXPECT_EQ(GetSpolocnyUcet(QStringLiteral("2026"), QStringLiteral("UCET_NIC")), 0);
  EXPECT_TRUE(SYS_Error->Failed());
  EXPECT_TRUE(s.Messages().startsWith(QStringLiteral("Chyba pri načítaní spoločného účtu z konfigurácie !")));
}

// Issued invoice numbers are unique among all issued invoices (a failure), received
// ones only per supplier (a notice); the invoice itself never counts, and typed
// numbers compare without letter case and trailing blanks.
TEST_F(UCT_Predvolby, InvoiceNumberAlreadyUsed) {
  // These register rows act as the partners; their codes appear in the messages.
  const int nAlfa = Zaznam(QStringLiteral("ALFA")), nBeta = Zaznam(QStringLiteral("BETA"));
  const int nVydana = Faktura("ksz.pohladavky_hlavicka", QStringLiteral("OF001"), nAlfa, QStringLiteral("2026001"));
  const int nPrijata = Faktura("ksz.zavazky_hlavicka", QStringLiteral("DF001"), nAlfa, QStringLiteral("Ab-7"));
  // nFaktura is the invoice being checked, 0 for one not yet stored. The issued number 2026001
  // belongs to ALFA but is refused for BETA too, while Ab-7 from ALFA does not block BETA.
  // bZlyhanie is separate from bExistuje because a received duplicate answers true without a
  // failure. Messages quote the number as typed, including a trailing blank, and the table is
  // accepted with or without its schema.
  const struct {
    const char* sTabulka;
    int nFaktura, nPartner;
    const char* sCislo;
    bool bExistuje;
    bool bZlyhanie;
    const char* sSprava;
  } aCases[] = {
      {"ksz.pohladavky_hlavicka", 0, nBeta, "2026001", true, true,
       "Faktúra s číslom \"2026001\" už existuje (doklad OF001) !"},
      {"pohladavky_hlavicka", 0, nAlfa, "2026001 ", true, true,
       "Faktúra s číslom \"2026001 \" už existuje (doklad OF001) !"},
      {"ksz.pohladavky_hlavicka", nVydana, nAlfa, "2026001", false, false, ""},
      {"ksz.pohladavky_hlavicka", 0, nAlfa, "2026002", false, false, ""},
      {"ksz.zavazky_hlavicka", 0, nBeta, "Ab-7", false, false, ""},
      {"ksz.zavazky_hlavicka", 0, nAlfa, "aB-7", true, false,
       "Pre partnera \"ALFA\" faktúra s číslom \"aB-7\" už existuje (doklad DF001) !"},
      {"ksz.zavazky_hlavicka", nPrijata, nAlfa, "Ab-7", false, false, ""},
  };
  for (const auto& c : aCases) {
    SYS_Error->Reset();
    // Without this, the exact comparison of messages below would also see the text of earlier
    // cases.
    s.prompter.aMessages.clear();
    EXPECT_EQ(ExistujeCisloFaktury(c.nFaktura, c.nPartner, QString::fromUtf8(c.sCislo), QString::fromLatin1(c.sTabulka)),
              c.bExistuje)
        << c.sTabulka << " " << c.sCislo;
    EXPECT_EQ(SYS_Error->Failed(), c.bZlyhanie) << c.sTabulka << " " << c.sCislo;
    EXPECT_EQ(s.Messages(), QString::fromUtf8(c.sSprava));
  }
}

TEST_F(UCT_Predvolby, DefaultsOfNewDocuments) {
  // Bank accounts: the default one per currency, the first by record number.
  const int nEur = 501, nUsd = 502;
  const int nU1 = Zaznam(QStringLiteral("U1")), nU2 = Zaznam(QStringLiteral("U2")), nU3 = Zaznam(QStringLiteral("U3"));
  // U1 has the lower number but is not the default, so choosing U2 proves that the mark decides.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_ucty (cislo_subjektu, mena, preddef, transakcny_ucet) VALUES "
                              "(:u1, :eur, 'N', 'A'), (:u2, :eur, 'A', 'N'), (:u3, :usd, 'N', NULL)"),
               {{QStringLiteral("u1"), nU1},
                {QStringLiteral("u2"), nU2},
                {QStringLiteral("u3"), nU3},
                {QStringLiteral("eur"), nEur},
                {QStringLiteral("usd"), nUsd}});
  EXPECT_EQ(GetPredvolenyUcet(nEur), nU2);
  // U3 is the only account in this currency and is not marked: the answer is 0, not the nearest
  // candidate.
  EXPECT_EQ(GetPredvolenyUcet(nUsd), 0);
  EXPECT_TRUE(JeTransakcnyUcet(nU1));
  EXPECT_FALSE(JeTransakcnyUcet(nU2));
  // A NULL mark counts as no, and so does an account that does not exist.
  EXPECT_FALSE(JeTransakcnyUcet(nU3));
  EXPECT_FALSE(JeTransakcnyUcet(999999));

  // The payment method "01" and the default texts before and after the items.
  EXPECT_EQ(GetPredvolenySposobUhrady(), 0);
  // "02" is created first, so the result below depends on the code and not on the order of
  // creation.
  const int nSp02 = Zaznam(QStringLiteral("02"), 8), nSp01 = Zaznam(QStringLiteral("01"), 8);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.sposob_uhrady (cislo_subjektu) VALUES (:a), (:b)"),
               {{QStringLiteral("a"), nSp02}, {QStringLiteral("b"), nSp01}});
  EXPECT_EQ(GetPredvolenySposobUhrady(), nSp01);
  // Texts before the items are in folder 12, those after them in 13. T1 and T2 are both marked as
  // default, so only the folder tells them apart.
  const int nPred = Zaznam(QStringLiteral("T1"), 12), nZa = Zaznam(QStringLiteral("T2"), 13),
            nZaIny = Zaznam(QStringLiteral("T3"), 13);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.text_faktur (cislo_subjektu, predvoleny) VALUES "
                              "(:pred, 'A'), (:za, 'A'), (:zainy, 'N')"),
               {{QStringLiteral("pred"), nPred}, {QStringLiteral("za"), nZa}, {QStringLiteral("zainy"), nZaIny}});
  EXPECT_EQ(GetPredvolenyText(false), nPred);
  EXPECT_EQ(GetPredvolenyText(true), nZa);

  // The single-entry loan kinds of the working year.
  EXPECT_EQ(GetDruhPVUver(QStringLiteral("P")), 0);
  // The 2025 row holds other values, 1 and 2, which would show up if the wrong year were read.
  s.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, uver_prijem, uver_vydavok) VALUES (2025, 1, 2), (2026, 31, 32)"));
  EXPECT_EQ(GetDruhPVUver(QStringLiteral("P")), 31);
  EXPECT_EQ(GetDruhPVUver(QStringLiteral("V")), 32);
  // An empty kind is treated like V.
  EXPECT_EQ(GetDruhPVUver(QString()), 32);
  // Finding nothing, as several calls above do, is an ordinary answer of 0 or false, not a
  // failure.
  EXPECT_FALSE(SYS_Error->Failed());
  EXPECT_TRUE(s.Messages().isEmpty()) << s.Messages().toStdString();
}

// Each kind reads its own position of the working year's setting, a short setting
// what it has there; an unknown kind, also in another letter case, is "XX".
TEST_F(UCT_Predvolby, ControlStatementCodeOfADocumentKind) {
  // The table below lists the kinds in the order of their positions: EPOH is fifth and gives C1,
  // ANONIE ninth and gives A. The 2025 row would give XX or N instead.
  s.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, konfig_kod_kv) "
                           "VALUES (2025, 'XX|XX|XX|XX|XX|XX|XX|XX|N'), (2026, 'B3|D2|A1|B2|C1|A2|C2|B1|A')"));
  const struct {
    const char* sDruh;
    const char* sKod;
  } aCases[] = {{"BV", "B3"},     {"POKL", "D2"}, {"PRIJPRED", "A1"}, {"POSPRED", "B2"}, {"EPOH", "C1"},
                {"EPOHINE", "A2"}, {"EZAV", "C2"}, {"EZAVINE", "B1"}, {"ANONIE", "A"},   {"epoh", "XX"},
                {"FAKT", "XX"},   {"", "XX"}};
  for (const auto& c : aCases)
    EXPECT_EQ(GetKodKV(QString::fromLatin1(c.sDruh)), QString::fromLatin1(c.sKod)) << c.sDruh;

  // Cut down to one full code and one single letter. Positions past the end give an empty text,
  // which stays distinct from the XX of an unknown kind.
  s.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET konfig_kod_kv = 'B3|D' WHERE rok = 2026"));
  const struct {
    const char* sDruh;
    const char* sKod;
  } aKratke[] = {{"BV", "B3"}, {"POKL", "D"}, {"PRIJPRED", ""}, {"ANONIE", ""}, {"EZAV", ""}, {"OTHER", "XX"}};
  for (const auto& c : aKratke)
    EXPECT_EQ(GetKodKV(QString::fromLatin1(c.sDruh)), QString::fromLatin1(c.sKod)) << "short setting: " << c.sDruh;
  // Neither an unknown kind nor a short setting is reported to the user.
  EXPECT_TRUE(s.prompter.aMessages.isEmpty()) << s.Messages().toStdString();
}

} // namespace
