/*
 * Exercises the card of one year's shared accounts against a real client database: loading a row,
 * carrying it into a newly opened year, and accepting or refusing changed accounts. Each test
 * loads a card with FRetrieve and compares it through Ucty, which flattens the row into one
 * string. The tests that change something go through Edit, FillLookup and FUpdate, then check the
 * messages collected by the session. Where the database content matters, Stored reads the table
 * directly, so a card that merely displays the right value cannot satisfy the check.
 */
#include "accounting/config/UCT_SpolocneUctyForm.h"
#include "accounting/config/UCT_SpolocneUctyZaznam.h"
#include "accounting/ledger/UCT_OtvorenieRoka.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Passed to GetCisloSubjektu to look codes up among the chart's accounts. It has to agree with the
// literal 17 in Ucet's INSERT.
constexpr int nZlozkaRozvrh = 17;

class UCT_SpolocneUctyFormTest : public ::testing::Test {
protected:
  // A row of the delivered year as its card reads it: column=account code, for each
  // column that holds one.
  static QString Ucty(const TSYS_KonfigForm& card) {
    // Entries follow the order of Stlpce(), so the strings expected by the tests depend on that
    // order as well as on the values.
    QStringList a;
    for (const TUCT_SpolocneUctyZaznam::TStlpec& s : TUCT_SpolocneUctyZaznam::Stlpce()) {
      const QString sStlpec = QString::fromLatin1(s.sStlpec);
      const QString sRefer = card.Hlavicka.FieldByName(sStlpec + QStringLiteral("_refer")).AsString().trimmed();
      // An empty column is left out entirely, so an account turning up in a column expected to be
      // empty adds an entry and breaks the comparison.
      if (!sRefer.isEmpty())
        a << sStlpec + QLatin1Char('=') + sRefer;
    }
    return a.join(QLatin1Char(','));
  }
  // The inner join yields no row when the column is NULL, so an unset column comes back as an
  // empty string. The column name is pasted into the SQL because a bound parameter cannot stand
  // for an identifier.
  QString Stored(const char* sColumn) {
    return session.owner
        .Value(QStringLiteral("SELECT s.refer FROM ksz.spolocne_ucty u JOIN ksz.subjekty s ON s.cislo_subjektu = u.%1 "
                              "WHERE u.rok = 2026")
                   .arg(QString::fromLatin1(sColumn)))
        .toString();
  }
  // An analytic account of the chart valid from nOd to nDo (0: open), as the chart's own rows are.
  int Ucet(const QString& sRefer, int nOd, int nDo) {
    // The register row comes first because its generated number is the key of the chart row below.
    // The name given here reappears in the refusal texts the tests expect.
    const int n = session.owner
                      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) "
                                            "VALUES (17, :refer, 'Účet testu', localtimestamp, localtimestamp) "
                                            "RETURNING cislo_subjektu"),
                             {{QStringLiteral("refer"), sRefer}})
                      .toInt();
    // NULLIF turns an end year of 0 into NULL: (2027, 0) is stored as valid from 2027 with no end.
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od, platnost_do) "
                                      "VALUES (:c, :od, NULLIF(:do, 0))"),
                       {{QStringLiteral("c"), n}, {QStringLiteral("od"), nOd}, {QStringLiteral("do"), nDo}});
    return n;
  }

  // GoogleTest builds a new fixture for each test, so each one starts with its own session. Cards
  // are locals of the test body and are destroyed before it.
  TClientSession session;
};

// A new client's first year has its shared accounts on the delivered analytic
// accounts and the delivered rounding template, and its card shows them.
TEST_F(UCT_SpolocneUctyFormTest, TheCardShowsTheDeliveredAccounts) {
  TUCT_SpolocneUctyForm card;
  ASSERT_TRUE(card.FRetrieve(2026)) << session.Messages().toStdString();
  EXPECT_EQ(Ucty(card), QStringLiteral("ucet_odb=311001,ucet_zvlpoh=315001,ucet_dod=321001,ucet_zvlzav=325001,"
                                       "ucet_pospred=314001,ucet_pripred=324001,ucet_pospred_dph=314001,"
                                       "ucet_pripred_dph=324001,ucet_ces=261001,ucet_vnuzuc=395001,"
                                       "ucet_kurz_straty=563001,ucet_kurz_zisky=663001,kont_zaokr=ZAOKR"));
  EXPECT_EQ(card.Hlavicka.FieldByName(QStringLiteral("ucet_kurz_zisky_nazov")).AsString(), QStringLiteral("Kurzové zisky"));
  // The editors show what the row holds.
  auto* pOdb = card.findChild<TSYS_ButtonEdit*>(QStringLiteral("DBucet_odb_nazov"));
  // An assertion rather than an expectation, since the pointer is dereferenced below.
  ASSERT_NE(pOdb, nullptr);
  card.show();
  QApplication::processEvents();
  EXPECT_EQ(pOdb->text(), QStringLiteral("Odberatelia"));
  QTemporaryDir dir;
  // With KOLMARX_SHOTS set, the picture is kept in that directory; otherwise it goes to the
  // temporary one, which is deleted at the end of the test.
  const QString sDir = qEnvironmentVariable("KOLMARX_SHOTS", dir.path());
  EXPECT_TRUE(card.grab().save(QDir(sDir).filePath(QStringLiteral("spolocne_ucty.png"))));
  EXPECT_TRUE(session.prompter.aMessages.isEmpty()) << session.Messages().toStdString();
}

// The opening of the following year copies the delivered row: the new year's card
// shows the same accounts.
TEST_F(UCT_SpolocneUctyFormTest, AYearOpenedLaterCarriesTheRow) {
  // Year 2026 gets its closing, parameter and company rows before the next year is opened from it.
  session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) VALUES (2026, 'N', 'A', '1', 'N', "
      "'2', 'N');"
      "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, 'A', '001');"
      "INSERT INTO ksz.firma (rok, firma_nazov, typ_organizacie) VALUES (2026, 'Nová s.r.o.', 'PO')"));
  ASSERT_TRUE(OtvorNovyRok()) << session.Messages().toStdString();
  TUCT_SpolocneUctyForm card2026, card2027;
  ASSERT_TRUE(card2026.FRetrieve(2026));
  ASSERT_TRUE(card2027.FRetrieve(2027)) << session.Messages().toStdString();
  EXPECT_EQ(Ucty(card2027), Ucty(card2026));
  // Two empty rows would also compare equal, so this proves that accounts were really carried
  // over.
  EXPECT_TRUE(Ucty(card2027).startsWith(QStringLiteral("ucet_odb=311001,")));
}

// What may stand in a shared account: an analytic account of the chart valid in the
// row's year. Anything else is refused with its reason, every refusal at once, and
// the row keeps its stored accounts; a valid change is saved.
TEST_F(UCT_SpolocneUctyFormTest, AnAccountOutsideTheChartOrTheYearIsRefused) {
  const int nPartner = session.NovyZaznam(11, 11, {{QStringLiteral("nazov"), QStringLiteral("Partner")},
                                                   {QStringLiteral("sknazov"), QStringLiteral("Partner")}});
  ASSERT_GT(nPartner, 0) << session.Messages().toStdString();
  const int n311 = GetCisloSubjektu(QStringLiteral("311001"), nZlozkaRozvrh);
  const int nSynteticky = GetCisloSubjektu(QStringLiteral("311..."), nZlozkaRozvrh);
  // Both miss 2026 by one year, one on each side: the first starts in 2027, the second ends in
  // 2025.
  const int nNeskor = Ucet(QStringLiteral("311900"), 2027, 0), nSkor = Ucet(QStringLiteral("311901"), 2020, 2025);
  // Ends in 2026 itself, which shows that the last year of validity is inclusive.
  const int nPlatny = Ucet(QStringLiteral("311902"), 2020, 2026);
  ASSERT_GT(n311 * nSynteticky, 0);
  const QString sOdb = QStringLiteral("Odberatelia (vydané faktúry): ");
  struct TCase {
    const char* sName;
    const char* sStlpec;
    int nCislo;
    QString sSprava; // empty: saved
  } aCases[] = {
      {"a partner is no account", "ucet_odb", nPartner,
       sOdb + QStringLiteral("účet \"%1 - Partner\" neexistuje v účtovnom rozvrhu !").arg(GetReferSubjektu(nPartner))},
      {"a synthetic account", "ucet_odb", nSynteticky,
       sOdb + QStringLiteral("účet \"311... - Odberatelia\" nie je analytický, účtovať je možné len na analytický účet !")},
      {"valid from a later year", "ucet_odb", nNeskor,
       sOdb + QStringLiteral("účet \"311900 - Účet testu\" účtovného rozvrhu pre rok 2026 nie je platný !")},
      {"valid until an earlier year", "ucet_odb", nSkor,
       sOdb + QStringLiteral("účet \"311901 - Účet testu\" účtovného rozvrhu pre rok 2026 nie je platný !")},
      {"an account as a department", "utvar_kurz", n311,
       QStringLiteral("Útvar kurzových rozdielov: záznam \"311001 - Odberatelia\" nie je v zozname \"Útvary\" !")},
      {"valid up to the row's year", "ucet_odb", nPlatny, {}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    // The message check below compares the whole text, so refusals from the previous case must be
    // gone.
    session.prompter.aMessages.clear();
    // Read anew in each pass, so the check does not depend on which cases ran earlier.
    const QString sPred = Stored("ucet_odb");
    TUCT_SpolocneUctyForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    card.Hlavicka.Edit();
    card.FillLookup(&card.Hlavicka, QString::fromLatin1(c.sStlpec), c.nCislo);
    const bool bSaved = card.FUpdate(true);
    if (c.sSprava.isEmpty()) {
      EXPECT_TRUE(bSaved) << session.Messages().toStdString();
      EXPECT_EQ(Stored("ucet_odb"), QStringLiteral("311902"));
      continue;
    }
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(session.Messages(), c.sSprava);
    EXPECT_EQ(Stored("ucet_odb"), sPred);
    // The department column starts out unset and must stay so, hence the empty string. For the
    // other refused cases the column is ucet_odb itself.
    EXPECT_EQ(Stored(c.sStlpec), c.sStlpec == QLatin1String("utvar_kurz") ? QString() : sPred);
    // The refused value is still pending in the dataset, so it is dropped before the card is
    // destroyed.
    card.Hlavicka.Cancel();
  }
}

// Every refusal of one save is reported, not only the first.
TEST_F(UCT_SpolocneUctyFormTest, EveryRefusalIsReported) {
  const int nNeskor = Ucet(QStringLiteral("663900"), 2027, 0);
  const int nSynteticky = GetCisloSubjektu(QStringLiteral("563..."), nZlozkaRozvrh);
  TUCT_SpolocneUctyForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  card.Hlavicka.Edit();
  // The gains account is filled before the losses account, yet the losses refusal is expected
  // first below: messages follow the column order seen in the delivered row, not the order of
  // editing.
  card.FillLookup(&card.Hlavicka, QStringLiteral("ucet_kurz_zisky"), nNeskor);
  card.FillLookup(&card.Hlavicka, QStringLiteral("ucet_kurz_straty"), nSynteticky);
  EXPECT_FALSE(card.FUpdate(true));
  EXPECT_EQ(session.MessageTexts(),
            (QStringList{QStringLiteral("Kurzové straty: účet \"563... - Kurzové straty\" nie je analytický, účtovať je "
                                        "možné len na analytický účet !"),
                         QStringLiteral("Kurzové zisky: účet \"663900 - Účet testu\" účtovného rozvrhu pre rok 2026 "
                                        "nie je platný !")}));
  card.Hlavicka.Cancel();
}

} // namespace
