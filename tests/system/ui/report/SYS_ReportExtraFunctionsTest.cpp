#include "support/ClientSession.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_SessionRoutines.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportDialog.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <gtest/gtest.h>

namespace {

// A running report dialog with a language choice.
class TJazykDialog : public TSYS_ReportDialog {
public:
  QString sJazyk;
  QString Jazyk() const override { return sJazyk; }
};

// The report host of a session whose year 2009 shows amounts in both currencies,
// with a dictionary entry, and a report of one text object evaluated by the engine.
struct TFunctions {
  TClientSession session;
  TSYS_ReportForm host;
  TSYS_ReportForm* pOldHost = SYS_ReportForm;
  TSYS_ReportObject* pText = nullptr;

  TFunctions() {
    SYS_ReportForm = &host;
    SYS_Global->sRok = QStringLiteral("2009");
    session.AsOwner(QStringLiteral(
        "INSERT INTO ksz.lokal_param (rok, dual_povolit, dual_od, dual_do, dual_kurz) "
        "VALUES (2009, 'A', DATE '2009-01-01', DATE '2009-12-31', 30.126);"
        "INSERT INTO ksz.slovnik_hlavicka VALUES (1, 'Faktúra');"
        "INSERT INTO ksz.slovnik_polozka (cislo_subjektu, riadok, jazyk, preklad) VALUES (1, 1, 'EN', 'Invoice');"));
    TSYS_Report& report = host.frxReport;
    report.SetVariable(QStringLiteral("D2009"), QDate(2009, 3, 15));
    report.SetVariable(QStringLiteral("D2026"), QDate(2026, 3, 15));
    TSYS_ReportPage& page = report.AddPage(QStringLiteral("Page1"));
    TSYS_ReportBand& band = report.AddBand(page, TReportBandKind::ReportTitle, QStringLiteral("Title"));
    band.Height = 20;
    pText = &report.AddObject(band, TReportObjectKind::Text);
    pText->Width = 700;
    pText->Height = 20;
  }
  ~TFunctions() { SYS_ReportForm = pOldHost; }
  QString Shown(const QString& sExpression) {
    pText->Text = QLatin1Char('[') + sExpression + QLatin1Char(']');
    return host.frxReport.Prepare().aSheets.at(0).aItems.at(0).sText;
  }
};

} // namespace

// The extra functions with services in the framework give their values through
// the engine; amounts reach the services exactly.
TEST(SYS_ReportExtraFunctions, ValuesThroughTheEngine) {
  TFunctions f;
  TJazykDialog dialog;
  dialog.sJazyk = QStringLiteral("EN - anglický");
  f.host.frmParam = &dialog;
  const QString sDual = GetDualSuma(QDate(2009, 3, 15), Currency(QStringView(u"100.01")), QStringLiteral("EUR"));
  ASSERT_FALSE(sDual.isEmpty());
  struct TCase {
    const char* sExpression;
    QString sShown;
  } const aCases[] = {
      {"SlovCis(21)", QStringLiteral("dvadsaťjeden")},
      {"SlovCis(1000000000)", QStringLiteral("*********")},
      {"GetSadzbaDPH('2', D2026)", QStringLiteral("23")},
      {"GetSadzbaDPH('1', D2009)", QStringLiteral("10")},
      {"MonthConvert(3.9)", QStringLiteral("marec")},
      {"MonthConvert(12)", QStringLiteral("december")},
      {"Do710('501')", QStringLiteral("710")},
      {"Do710('912')", QStringLiteral("710")},
      {"Do710('321')", QStringLiteral("702")},
      {"Do710('')", QStringLiteral("702")},
      {"Floor(12.9999)", QStringLiteral("12")},
      {"Floor(-0.0001)", QStringLiteral("-1")},
      {"Floor(7)", QStringLiteral("7")},
      {"StrZero(' 7 ', 3)", QStringLiteral("007")},
      {"StrZero('1234', 3)", QStringLiteral("1234")},
      {"Preklad('Faktúra')", QStringLiteral("Invoice")},
      {"Preklad('Dodací list')", QStringLiteral("Dodací list")},
      {"G_DualSuma(D2009, 100.01, 'EUR')", sDual},
      {"G_DualSuma(D2026, 100.01, 'EUR')", QString()},
      {"G_DualKurz(D2009, 'EUR')", QStringLiteral("* prepočítané kurzom 1 EUR = 30,1260 SKK")},
      {"G_DualKurz(D2009, 'CZK')", QString()},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(f.Shown(QString::fromUtf8(c.sExpression)), c.sShown) << c.sExpression;
  EXPECT_TRUE(f.session.prompter.aMessages.isEmpty()) << f.session.Messages().toStdString();
}

// A translation needs a dialog that offers a language; with any other dialog, or
// none, the result stays empty. Slovak is the text itself.
TEST(SYS_ReportExtraFunctions, TranslationOnlyWithALanguageDialog) {
  TFunctions f;
  TJazykDialog dialog;
  struct TCase {
    TSYS_ReportDialog* pDialog;
    const char* sJazyk;
    QString sShown;
  } const aCases[] = {
      {nullptr, "", QString()},
      {&dialog, "", QString()},
      {&dialog, "SK - slovenský", QStringLiteral("Faktúra")},
      {&dialog, "EN", QStringLiteral("Invoice")},
      {&dialog, "DE - nemecký", QStringLiteral("Faktúra")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sJazyk);
    f.host.frmParam = c.pDialog;
    dialog.sJazyk = QString::fromUtf8(c.sJazyk);
    EXPECT_EQ(f.Shown(QStringLiteral("Preklad('Faktúra')")), c.sShown);
  }
}
