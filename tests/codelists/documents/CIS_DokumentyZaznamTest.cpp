/*
 * Saves documents of class 55 in folder 57 through TClientSession::UlozZaznam with a list of field
 * values, then reads the table to see what was kept. The cases share one database and run in
 * order, so the final query checks all of them together.
 */
#include "support/AttachmentsFixture.h"
#include "support/QStringPrint.h"

#include <QFile>

// A document written by code goes through the document's record, without a widget:
// stored in the database, its file is read whole; a missing file refuses it and
// writes nothing.
TEST(CIS_DokumentyZaznam, WrittenByCodeReadsItsFile) {
  TAttachmentsClient c;
  const QString sSubor = c.Source(QStringLiteral("zmluva.pdf"), "%PDF zmluva");
  const QString sChyba = c.sources.filePath(QStringLiteral("chyba.pdf"));
  const struct {
    const char* sPopis;
    QString sCesta;
    const char* sDb;
    QString sSprava; // empty: saved
  } aPripady[] = {
      {"stored in the database", sSubor, "A", {}},
      {"kept by its path", sSubor, "N", {}},
      {"a missing file", sChyba, "A", QStringLiteral("Súbor \"") + sChyba + QStringLiteral("\" neexistuje !")},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sPopis);
    c.session.prompter.aMessages.clear();
    // Starts at -1 so that the expected 0 can only come from the call itself.
    int nWidgety = -1;
    const int n = TClientSession::UlozZaznam(55, 57,
                                             {{QStringLiteral("popis"), QString::fromLatin1(k.sPopis)},
                                              {QStringLiteral("cesta"), k.sCesta},
                                              {QStringLiteral("db"), QString::fromLatin1(k.sDb)}},
                                             nWidgety);
    EXPECT_EQ(nWidgety, 0);
    EXPECT_EQ(n > 0, k.sSprava.isEmpty()) << c.session.Messages().toStdString();
    if (!k.sSprava.isEmpty()) {
      EXPECT_EQ(c.session.MessageTexts().value(0).toStdString(), k.sSprava.toStdString());
    }
  }
  // Two rows are expected for three cases, as the refused one leaves none. The coalesce turns the
  // path document's missing content into an empty text; without it string_agg would drop that row.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(popis || '|' || db || '|' || coalesce(encode(subor, 'escape'), ''), "
                                   "',' ORDER BY popis) FROM ksz.dokumenty"))
                .toString(),
            QStringLiteral("kept by its path|N|,stored in the database|A|%PDF zmluva"));
}
