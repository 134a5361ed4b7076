/*
 * Evaluates the expressions inside report texts by preparing a tiny report and reading back the
 * text of its first item. TOneText holds a one-record dataset, the report and its single text
 * object, and its Shown() puts a template text through Prepare(). The tests run tables of such
 * texts through it and compare either the shown text or the message of the exception that
 * Prepare() lets through. Lookups are deliberately spelled in mixed case, since names of datasets,
 * fields, variables and functions match regardless of it.
 */
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportFunctions.h"

#include <gtest/gtest.h>

namespace {

// A report built in code: one title band with one text object over an in-memory
// dataset "Master Data" of one record, and a few typed variables.
struct TOneText {
  // The report is given the address of this dataset. Members are destroyed in reverse order, so
  // declaring the dataset first keeps it alive longer than the report.
  TSYS_DataSet ds{nullptr, QStringLiteral("Master Data")};
  TSYS_Report report;
  TSYS_ReportObject* pText;

  TOneText() {
    ds.AddField(QStringLiteral("Nazov"), TFieldType::String, 40);
    ds.AddField(QStringLiteral("suma"), TFieldType::Currency);
    ds.AddField(QStringLiteral("pocet"), TFieldType::Integer);
    ds.AddField(QStringLiteral("datum"), TFieldType::Date);
    ds.CreateDataSet();
    ds.Append();
    ds.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Žltý kôň"));
    ds.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(QStringView(u"1234.5")));
    ds.FieldByName(QStringLiteral("pocet")).SetAsInteger(7);
    ds.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 1, 31));
    ds.Post();
    report.SetDataSet(QStringLiteral("Master Data"), &ds);
    // The value itself looks like an expression, so evaluating it a second time would change the
    // shown text and be noticed.
    report.SetVariable(QStringLiteral("COPYRIGHT"), QStringLiteral("[Page#] + <Master Data.\"nazov\">"));
    report.SetVariable(QStringLiteral("Rok"), QVariant(qint64(2026)));
    // Stored as Currency so that adding 0.2 gives exactly "0,3"; in binary floating point the sum
    // would be 0.30000000000000004.
    report.SetVariable(QStringLiteral("Sadzba"), QVariant::fromValue(Currency(QStringView(u"0.1"))));
    TSYS_ReportPage& page = report.AddPage(QStringLiteral("Page1"));
    TSYS_ReportBand& band = report.AddBand(page, TReportBandKind::ReportTitle, QStringLiteral("Title"));
    band.Height = 20;
    // No name is passed, so the report assigns "Memo1", the name that the expected error messages
    // carry.
    pText = &report.AddObject(band, TReportObjectKind::Text);
    pText->Width = 700;
    pText->Height = 20;
  }
  // Runs the whole report anew for each text. Changes made to pText beforehand, such as a data
  // field or format, stay in force, and an exception from Prepare() reaches the caller.
  QString Shown(const QString& sText) {
    pText->Text = sText;
    const TSYS_PreparedReport prepared = report.Prepare();
    return prepared.aSheets.at(0).aItems.at(0).sText;
  }
};

// The second text is the expected output in one test and the expected error message in another.
// Both are UTF-8.
struct TCase {
  const char* sText;
  const char* sShown;
};

} // namespace

// Fields, variables, literals, operators and functions give the program's texts;
// amounts stay exact, and a variable's text is shown as it is, never evaluated.
TEST(SYS_ReportExpression, EvaluatesTheExpressionsOfTexts) {
  // Each bracketed part is evaluated on its own and the text around it is kept. Multiplication
  // binds tighter than subtraction, so 10 - 4 * 2 gives 2. Brackets inside a quoted literal do not
  // end the expression, hence '[a]' passes through, and a doubled quote stands for one.
  const TCase aCases[] = {
      {"[<Master Data.\"nazov\">]", "Žltý kôň"},
      {"[\"Master Data\".\"NAZOV\"] a [<master data.Nazov>]", "Žltý kôň a Žltý kôň"},
      {"Suma: [<Master Data.\"suma\">] €", "Suma: 1234,5 €"},
      {"['( ' + IntToStr(<Master Data.\"pocet\"> * 3) + ' )']", "( 21 )"},
      {"[FormatFloat(',0.00', <Master Data.\"suma\"> * 2)]", "2 469,00"},
      {"[<Sadzba> + 0.2]", "0,3"},
      {"[10 / 4] [10 - 4 * 2] [-(3 - 5)]", "2,5 2 2"},
      {"[IIF(<Master Data.\"pocet\"> > 5, 'veľa', 'málo')]", "veľa"},
      {"[IIF((<Rok> = 2026) and not (<Rok> <> 2026), 'áno', 'nie')]", "áno"},
      {"[<Master Data.\"suma\"> >= 1234.5] [<Master Data.\"suma\"> < 1000]", "True False"},
      {"[<Master Data.\"datum\">] [FormatDateTime('d. m. yyyy', <Master Data.\"datum\">)]", "31.01.2026 31. 1. 2026"},
      {"[COPYRIGHT]", "[Page#] + <Master Data.\"nazov\">"},
      {"['it''s ' + Rok]", "it's 2026"},
      {"Strana [Page#] z [TotalPages#]", "Strana 1 z 1"},
      {"[IIF(1 = 1, '[a]', ']')] [\"Master Data\".\"pocet\"]", "[a] 7"},
      {"['Dňa ' + FormatDateTime('dd.mm.yyyy', <Master Data.\"datum\">)]", "Dňa 31.01.2026"},
      {"[FormatFloat('0.00', <Master Data.\"suma\">) + ' €']", "1234,50 €"},
      {"['Spolu: ' + FormatFloat(',0.00', <Master Data.\"suma\"> * 2)]", "Spolu: 2 469,00"},
  };
  TOneText t;
  for (const TCase& c : aCases)
    EXPECT_EQ(t.Shown(QString::fromUtf8(c.sText)).toStdString(), c.sShown) << c.sText;
}

// A text object bound to a field and a display format shows the formatted value.
TEST(SYS_ReportExpression, BoundFieldsUseTheDisplayFormat) {
  TOneText t;
  // The object's own text stays empty here, so the value comes from the bound field: 1234.5 is
  // shown with a thousands separator and two decimals.
  t.pText->DataSet = QStringLiteral("master data");
  t.pText->DataField = QStringLiteral("Suma");
  t.pText->DisplayFormat = QStringLiteral("#,##0.00");
  EXPECT_EQ(t.Shown(QString()), QStringLiteral("1 234,50"));
}

// Functions registered by later subsystems are called with the running report.
TEST(SYS_ReportExpression, CallsRegisteredFunctionsWithTheReport) {
  // Registers in the shared instance, so the function stays known after this test. It moves an
  // object of the report it receives; pText->Left changing from 5 to 40 proves that this is the
  // running report itself and not a copy.
  TSYS_ReportFunctions::Instance().Register(
      QStringLiteral("TestObjekty"), 1, 1, [](TSYS_Report& report, const QVariantList& a) {
        report.Object(a[0].toString()).Left = 40;
        return QVariant(QStringLiteral("%1 objektov").arg(report.Pages().front()->Bands().front()->Objects().size()));
      });
  TOneText t;
  t.pText->Left = 5;
  EXPECT_EQ(t.Shown(QStringLiteral("[testobjekty('Memo1')]")), QStringLiteral("1 objektov"));
  EXPECT_EQ(t.pText->Left, 40);
}

// A text that does not parse or names what does not exist fails with a Slovak text
// naming the template and the object.
TEST(SYS_ReportExpression, RejectsBadExpressions) {
  // Positions count from 1 within the expression, without its opening bracket: "1 +" has three
  // characters, so the operand is awaited at 4. An unclosed "<" is reported where it starts. An
  // open quote swallows the closing bracket, which is why "['abc]" is reported as lacking "]". The
  // report was not loaded from a file, hence "(bez názvu)".
  const TCase aCases[] = {
      {"[1 +]", "Šablóna (bez názvu): objekt Memo1 — výraz \"1 +\" sa nedá spracovať: výraz je neúplný na pozícii 4 !"},
      {"[IntToStr(1]",
       "Šablóna (bez názvu): objekt Memo1 — výraz \"IntToStr(1\" sa nedá spracovať: očakáva sa \")\" na pozícii 11 !"},
      {"['abc]", "Šablóna (bez názvu): objekt Memo1 — v texte \"['abc]\" chýba \"]\" !"},
      {"[<Rok + 1]",
       "Šablóna (bez názvu): objekt Memo1 — výraz \"<Rok + 1\" sa nedá spracovať: chýba \">\" na pozícii 1 !"},
      {"[1 2]",
       "Šablóna (bez názvu): objekt Memo1 — výraz \"1 2\" sa nedá spracovať: nečakaný znak \"2\" na pozícii 3 !"},
      {"Spolu [1 + 2", "Šablóna (bez názvu): objekt Memo1 — v texte \"Spolu [1 + 2\" chýba \"]\" !"},
      {"[<Master Data.\"x\">]",
       "Šablóna (bez názvu): objekt Memo1 — pole \"x\" v údajoch \"Master Data\" neexistuje !"},
      {"[Faktura.\"cislo\"]", "Šablóna (bez názvu): objekt Memo1 — údaje \"Faktura\" neexistujú !"},
      {"[SPRACOVAL]", "Šablóna (bez názvu): objekt Memo1 — premenná \"SPRACOVAL\" neexistuje !"},
      {"[Nic(1)]", "Šablóna (bez názvu): objekt Memo1 — funkcia \"Nic\" neexistuje !"},
      {"[IntToStr(1, 2)]", "Šablóna (bez názvu): objekt Memo1 — funkcia \"IntToStr\" má nesprávny počet argumentov !"},
      {"[SUM(1, Title)]", "Šablóna (bez názvu): objekt Memo1 — pás údajov \"Title\" neexistuje !"},
      {"[1 / 0.0]", "Šablóna (bez názvu): objekt Memo1 — Delenie nulou."},
  };
  // One report serves all cases, so a failed run must also leave it fit for the next.
  TOneText t;
  for (const TCase& c : aCases) {
    try {
      t.Shown(QString::fromUtf8(c.sText));
      // Reached when nothing was thrown. An exception of another type is not caught here and fails
      // the test.
      ADD_FAILURE() << "no failure for " << c.sText;
    } catch (const EKolmar& e) {
      EXPECT_EQ(e.Text().toStdString(), c.sShown) << c.sText;
    }
  }
}
