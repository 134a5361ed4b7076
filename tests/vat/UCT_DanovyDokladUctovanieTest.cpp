#include "vat/VatClient.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <gtest/gtest.h>

namespace {

const QString sStav = QStringLiteral("SELECT stav FROM ksz.danove_doklady_hlavicka WHERE cislo_subjektu = :d");

// "account/partner/pairing symbol" of a side, the records as their codes.
QString Strana(TVatClient& t, const TUctStrana& s) {
  const auto refer = [&](int n) {
    return n ? t.Text(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"), n) : QString();
  };
  return refer(s.nUcet) + QLatin1Char('/') + refer(s.nPartner) + QLatin1Char('/') + s.sParznak;
}

// "line|debit side|credit side|amount|date" of a journal line of document nDoklad.
QString Riadok(TVatClient& t, int nDoklad, const TUctRiadok& r) {
  EXPECT_EQ(r.nDoklad, nDoklad);
  EXPECT_FALSE(r.bStorno);
  return QStringList{QString::number(r.nRiadok), Strana(t, r.md), Strana(t, r.dal), CurrToStrDot(r.nSuma, 2),
                     r.dDatum.toString(QStringLiteral("yyyy-MM-dd hh:mm"))}
      .join(QLatin1Char('|'));
}

} // namespace

// Each VAT class's rule makes one journal line per document line from the document
// as its record descriptions load it, the VAT on the side of the document's kind and
// the partner and pairing symbol on the contra side; loading and the rule build no
// widget.
TEST(UCT_DanovyDokladUctovanie, LinesOfTheLoadedDocumentWithoutAWindow) {
  const struct {
    const char* sNazov;
    bool bVstup;
    QStringList aRiadky;
  } aCases[] = {
      {"vstup", true,
       {QStringLiteral("1|343020//|518001/P0001/2026005|20.00|2026-06-01 00:00"),
        QStringLiteral("2|343020//|518001/P0001/2026005|2.00|2026-06-01 00:00")}},
      {"výstup", false,
       {QStringLiteral("1|518001/P0001/2026005|343020//|20.00|2026-06-01 00:00"),
        QStringLiteral("2|518001/P0001/2026005|343020//|2.00|2026-06-01 00:00")}},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TVatClient t;
    const int nDoklad = t.Doklad(c.bVstup, QDate(2026, 6, 1), {{"100"}, {"10"}});
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    t.pForm.reset();
    const int nTrieda = c.bVstup ? TVatClient::nTriedaVst : TVatClient::nTriedaVys;
    const TUCT_UctovnePravidlo* pPravidlo = TUCT_UctovnePravidlo::Najdi(nTrieda);
    ASSERT_TRUE(pPravidlo);
    QList<TUctRiadok> aRiadky;
    {
      const TCreatedWidgets created;
      aRiadky = pPravidlo->Riadky(nTrieda, nDoklad);
      EXPECT_EQ(created.Count(), 0);
    }
    QStringList aText;
    for (const TUctRiadok& r : aRiadky)
      aText << Riadok(t, nDoklad, r);
    EXPECT_EQ(aText, c.aRiadky);
  }
}

// The posting runs of both VAT overviews post their documents and build no window:
// the lines are written through the journal's record, not its form.
TEST(UCT_DanovyDokladUctovanie, PostingRunBuildsNoDocumentForm) {
  TVatClient t;
  const QList<int> aVstupne{t.Doklad(true, QDate(2026, 6, 1), {{"100"}}), t.Doklad(true, QDate(2026, 6, 2), {{"50"}})};
  const QList<int> aVystupne{t.Doklad(false, QDate(2026, 6, 3), {{"200"}, {"10"}})};
  ASSERT_FALSE(aVstupne.contains(0) || aVystupne.contains(0)) << t.s.Messages().toStdString();
  t.pForm.reset();
  ASSERT_GT(TCreatedWidgets::RecordForm(24), 0) << "the count sees a record form's widgets";
  for (const bool bVstup : {true, false}) {
    SCOPED_TRACE(bVstup ? "vstup" : "výstup");
    const TCreatedWidgets::TRun run = TCreatedWidgets::Posting(bVstup ? TVatClient::nTriedaVst : TVatClient::nTriedaVys,
                                                               bVstup ? aVstupne : aVystupne);
    EXPECT_EQ(run.nCreated, 0);
    EXPECT_EQ(run.nLeft, 0);
    for (int nDoklad : bVstup ? aVstupne : aVystupne) {
      EXPECT_EQ(t.Text(sStav, nDoklad), QStringLiteral("R")) << t.s.Messages().toStdString();
      EXPECT_FALSE(t.Dennik(nDoklad).isEmpty());
    }
  }
}
