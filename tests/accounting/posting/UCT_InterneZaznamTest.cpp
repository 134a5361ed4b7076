#include "accounting/posting/PostingFixture.h"

#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/data/records/SYS_DokladZaznam.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The document ID000007 built in the record z with two lines, 30 and 12.50 from
// nMd to nDal: the first posted, the second still edited.
void DvaRiadky(TSYS_DokladZaznam& z, int nMd, int nDal) {
  ASSERT_TRUE(z.FReset(TPostingFixture::nZlozka));
  z.Pole("refer").SetAsString(QStringLiteral("ID000007"));
  z.Pole("nazov").SetAsString(QStringLiteral("Preúčtovanie nákladov"));
  const auto riadok = [&](const Currency& suma) {
    ASSERT_TRUE(z.FResetPolozka());
    z.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(suma);
    z.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(nMd);
    z.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(nDal);
  };
  riadok(Currency(30));
  z.Polozka.Post();
  riadok(Currency::Parse(u"12.50").value());
}

// "refer|stav|datum|suma|riadok:suma ..." of every internal document and its lines.
QString Doklady(TPostingFixture& t) {
  return t.session.owner
      .Value(QStringLiteral(
          "SELECT string_agg(concat_ws('|', s.refer, h.stav, to_char(h.datum, 'YYYY-MM-DD'), h.suma::numeric(14, 2), "
          "(SELECT string_agg(p.riadok || ':' || p.suma::numeric(14, 2), ' ' ORDER BY p.riadok) FROM "
          "ksz.interne_doklady_polozka p WHERE p.cislo_subjektu = h.cislo_subjektu)), ' / ' ORDER BY s.refer) FROM "
          "ksz.interne_doklady_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu"))
      .toString();
}

int Zapisane(TPostingFixture& t) {
  return t.session.owner
      .Value(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty WHERE zlozka = :z) + (SELECT count(*) FROM "
                            "ksz.interne_doklady_hlavicka) + (SELECT count(*) FROM ksz.interne_doklady_polozka)"),
             {{QStringLiteral("z"), TPostingFixture::nZlozka}})
      .toInt();
}

} // namespace

// Code saves an internal document through the class's record alone and builds no
// widget: the new document is entered and dated today, and the header's total is
// the sum of both lines written with it.
TEST(UCT_InterneZaznam, SavesTwoLinesWithoutAWidget) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  ASSERT_GT(TCreatedWidgets::RecordForm(23), 0) << "the count sees a document form's widgets";
  {
    const TCreatedWidgets created;
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(23);
    auto* z = dynamic_cast<TSYS_DokladZaznam*>(p.get());
    ASSERT_TRUE(z);
    DvaRiadky(*z, n518, n211);
    ASSERT_TRUE(z->FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_EQ(created.Count(), 0);
  }
  EXPECT_EQ(Doklady(t), QStringLiteral("ID000007|Z|2026-03-10|42.50|1:30.00 2:12.50"));
}

// A check of the record refuses the save with its message, in the document's order
// of checks, and nothing of the document is written: the header's required text,
// the date in the year, the edited line's amount and the dimension its debit
// account requires.
TEST(UCT_InterneZaznam, RefusalWritesNothing) {
  struct TCase {
    const char* sNazov;
    std::function<void(TSYS_DokladZaznam&, TPostingFixture&)> fUprav;
    const char* sSprava;
  };
  const TCase aCases[] = {
      {"no text, date of another year",
       [](TSYS_DokladZaznam& z, TPostingFixture&) {
         z.Pole("nazov").SetAsString(QStringLiteral("  "));
         z.Pole("datum").SetAsDate(QDate(2025, 12, 31));
       },
       "Názov dokladu je povinný údaj !"},
      {"date of another year",
       [](TSYS_DokladZaznam& z, TPostingFixture&) { z.Pole("datum").SetAsDate(QDate(2025, 12, 31)); },
       "Evidenčný dátum je mimo účtovného roka !"},
      {"edited line of 0, no credit account",
       [](TSYS_DokladZaznam& z, TPostingFixture&) {
         z.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(0));
         z.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(0);
       },
       "Suma riadku je povinný údaj !"},
      {"employee the debit account requires",
       [](TSYS_DokladZaznam& z, TPostingFixture& t) {
         z.Polozka.FieldByName(QStringLiteral("md_ucet"))
             .SetAsInteger(t.Ucet(QStringLiteral("331001"), {QStringLiteral("p_pracovnik")}));
         z.Polozka.FieldByName(QStringLiteral("md_ucet_refer")).SetAsString(QStringLiteral("331001"));
       },
       "Pre účet \"331001\" číslo pracovníka je povinný údaj !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TPostingFixture t;
    const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(23);
    auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
    DvaRiadky(z, n518, n211);
    c.fUprav(z, t);
    const QStringList aPred = t.session.MessageTexts();
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_EQ(t.session.MessageTexts().mid(aPred.size()), QStringList{QString::fromUtf8(c.sSprava)});
    EXPECT_EQ(Zapisane(t), 0);
  }
}
