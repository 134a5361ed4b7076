#include "reports/books/JUKnihyKlient.h"
#include "reports/books/REP_JUVysledovkaForm.h"

#include "support/ReportTools.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The result overview of the fixture's client with five income kinds and three
// expense kinds (the fixture's and "P03" … "P05", "V07"), the one of a unit "U1".
struct TVysledovka {
  TVysledovka() {
    for (const char* s : {"P03", "P04", "P05"})
      k.f.Druh(50, QLatin1String(s), QStringLiteral("03"));
    k.f.Druh(51, QStringLiteral("V07"), QStringLiteral("07"));
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET danzakl = 'N' WHERE cislo_subjektu = :d"),
                     {{QStringLiteral("d"), k.f.nPrijem02}});
    nUtvar = k.f.Zaznam(3, 0, QStringLiteral("U1"), QStringLiteral("Predajňa"));
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.ju_dennik SET utvar = :u WHERE datum = '2025-04-20'"),
                     {{QStringLiteral("u"), nUtvar}});
    p = k.Dialog(QStringLiteral("TREP_JUVysledovkaForm"));
  }
  TREP_JUVysledovkaForm& d() { return dynamic_cast<TREP_JUVysledovkaForm&>(*p); }
  void Obdobie(const QDate& dOd, const QDate& dDo) {
    d().tblParam.FieldByName(QStringLiteral("OD")).SetAsDate(dOd);
    d().tblParam.FieldByName(QStringLiteral("DO")).SetAsDate(dDo);
  }
  QVariant Premenna(const char* s) {
    for (const auto& [sMeno, v] : d().Premenne())
      if (sMeno == QLatin1String(s))
        return v;
    return {};
  }
  QString Suma(const char* s) { return Premenna(s).value<Currency>().ToNumeric(); }
  TJUKnihyKlient k;
  int nUtvar = 0;
  std::unique_ptr<TREP_ParamForm> p;
};

} // namespace

// The period's text, the values at the end date in the dialog, the balance items
// from the opening state and the journal up to the end, and the split of the year's
// lines of the period by the tax base.
TEST(REP_JUVysledovkaForm, PeriodBalancesAndTaxBase) {
  TVysledovka t;
  const struct {
    QDate dOd, dDo;
    const char* sText;
  } aObdobia[] = {{QDate(2025, 1, 1), QDate(2025, 3, 31), "ku dňu: 31.03.2025"},
                  {QDate(2025, 2, 1), QDate(2025, 3, 31), "za obdobie: 01.02.2025 - 31.03.2025"},
                  {QDate(2024, 1, 1), QDate(2025, 3, 31), "za obdobie: 01.01.2024 - 31.03.2025"}};
  for (const auto& o : aObdobia) {
    t.Obdobie(o.dOd, o.dDo);
    EXPECT_EQ(t.d().Obdobie(), QString::fromUtf8(o.sText));
  }
  t.Obdobie(QDate(2025, 2, 1), QDate(2025, 3, 31));
  EXPECT_EQ(t.d().lblStavIM->text(), QStringLiteral("Stav DM k 31.03.2025"));
  EXPECT_EQ(t.d().lblStavZasob->text(), QStringLiteral("Stav zásob k 31.03.2025"));
  EXPECT_EQ(t.d().tblParam.FieldByName(QStringLiteral("MAJETOK")).AsCurrency().ToNumeric(), QStringLiteral("8333.3000"));
  EXPECT_EQ(t.d().tblParam.FieldByName(QStringLiteral("ZASOBY")).AsCurrency().ToNumeric(), QStringLiteral("9.5700"));
  EXPECT_EQ(t.Premenna("DATUM").toString(), QStringLiteral("za obdobie: 01.02.2025 - 31.03.2025"));
  EXPECT_EQ(t.Premenna("OD").toString(), QStringLiteral("01.01.2025"));
  EXPECT_EQ(t.Suma("HOTOVOST"), QStringLiteral("500.0000"));
  EXPECT_EQ(t.Suma("BANKA"), QStringLiteral("11000.0000"));
  EXPECT_EQ(t.Suma("POVP"), QStringLiteral("9000.0000"));
  EXPECT_EQ(t.Suma("PNEOVP"), QStringLiteral("0.0000"));
  t.Obdobie(QDate(2025, 1, 1), QDate(2025, 6, 30));
  EXPECT_EQ(t.Suma("POVP"), QStringLiteral("10350.4000"));
  EXPECT_EQ(t.Suma("PNEOVP"), QStringLiteral("1549.5000"));
  EXPECT_EQ(t.Suma("VOVP"), QStringLiteral("3220.4900"));
  EXPECT_EQ(t.Suma("POHLADAVKY"), QStringLiteral("0.0000"));
  EXPECT_EQ(t.Premenna("UTVAR").toString(), QString());
}

// Five income and three expense kinds: the expense list gets two empty rows; an OD
// before the year widens the kinds' totals, not the split; a unit narrows both and
// hides the balance band.
TEST(REP_JUVysledovkaForm, KindsPaddedAndTheUnit) {
  TVysledovka t;
  t.Obdobie(QDate(2025, 2, 1), QDate(2025, 3, 31));
  t.d().Druhy();
  EXPECT_EQ(Riadky(*t.d().pPrijmy, {"nazov", "danzakl", "suma"}),
            QStringList({"Druh P01|A|9000.00", "Druh P02|N|0.00", "Druh P03|A|0.00", "Druh P04|A|0.00", "Druh P05|A|0.00"}));
  EXPECT_EQ(Riadky(*t.d().pVydavky, {"nazov", "suma"}),
            QStringList({"Druh V05|0.00", "Druh V06|0.00", "Druh V07|0.00", "|", "|"}));
  t.Obdobie(QDate(2024, 1, 1), QDate(2025, 3, 31));
  t.d().Druhy();
  EXPECT_EQ(Riadky(*t.d().pPrijmy, {"suma"}).first(), QStringLiteral("9777.00"));
  EXPECT_EQ(t.Suma("POVP"), QStringLiteral("9000.0000"));

  t.Obdobie(QDate(2025, 1, 1), QDate(2025, 12, 31));
  const QString sPdf = t.k.Pdf(t.d(), QStringLiteral("vysledovka.pdf"));
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(t.k.f.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("ku dňu: 31.12.2025"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Majetok a záväzky k 31.12.2025"))) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-vysledovka.png"))));

  t.d().tblParam.Edit();
  t.d().tblParam.FieldByName(QStringLiteral("UTVAR")).SetAsInteger(t.nUtvar);
  t.d().tblParam.FieldByName(QStringLiteral("UTVAR_REFER")).SetAsString(QStringLiteral("U1"));
  EXPECT_EQ(t.Premenna("UTVAR").toString(), QStringLiteral("Útvar: U1"));
  EXPECT_EQ(t.Suma("PNEOVP"), QStringLiteral("50.0000"));
  t.d().Druhy();
  EXPECT_EQ(Riadky(*t.d().pPrijmy, {"suma"}), QStringList({"0.00", "50.00", "0.00", "0.00", "0.00"}));
  const QString sUtvar = PdfText(t.k.Pdf(t.d(), QStringLiteral("utvar.pdf")));
  EXPECT_TRUE(sUtvar.contains(QStringLiteral("Útvar: U1"))) << sUtvar.toStdString();
  EXPECT_FALSE(sUtvar.contains(QStringLiteral("Majetok a záväzky"))) << sUtvar.toStdString();
}
