#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_MzdovyListDialog.h"
#include "system/ui/report/SYS_ObalkaDialog.h"
#include "system/ui/report/SYS_ReportDialog.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// A running report dialog with a language choice.
class TJazykDialog : public TSYS_ReportDialog {
public:
  QString sJazyk;
  QString Jazyk() const override { return sJazyk; }
};

// The payroll sheet's dialog on one employment.
class TMzdovyListDialog : public TSYS_ReportDialog, public TSYS_MzdovyListDialog {
public:
  TSYS_DataSet qZml;
  TMzdovyListDialog() {
    qZml.AddField(QStringLiteral("ZAC_PPV"), TFieldType::Date);
    qZml.AddField(QStringLiteral("UKON_PPV"), TFieldType::Date);
    qZml.CreateDataSet();
    qZml.Append();
  }
  void Set(const QDate& dZac, const QDate& dUkon) {
    qZml.FieldByName(QStringLiteral("ZAC_PPV")).SetAsDate(dZac);
    qZml.FieldByName(QStringLiteral("UKON_PPV")).SetAsDate(dUkon);
  }
  const TSYS_DataSet& QZml() const override { return qZml; }
};

// The envelope print's dialog on one address.
class TObalkaDialog : public TSYS_ReportDialog, public TSYS_ObalkaDialog {
public:
  TSYS_DataSet adresy;
  TObalka nObalka = TObalka::C6;
  TObalkaDialog() {
    for (const char* s : {"NAZOV1", "NAZOV2", "ULICA", "PSC", "OBEC", "STAT"})
      adresy.AddField(QString::fromLatin1(s), TFieldType::String, 100);
    adresy.CreateDataSet();
    adresy.Append();
    Set("NAZOV1", "Firma s.r.o.");
    Set("ULICA", "Hlavná 1");
    Set("PSC", "92701");
    Set("OBEC", "Šaľa");
    Set("STAT", "Slovensko");
  }
  void Set(const char* sField, const char* sValue) {
    adresy.FieldByName(QString::fromLatin1(sField)).SetAsString(QString::fromUtf8(sValue));
  }
  TObalka Obalka() const override { return nObalka; }
  QFont Pismo() const override { return QFont(QStringLiteral("DejaVu Sans"), 10); }
  const TSYS_DataSet& Adresy() const override { return adresy; }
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
  // Each expression shows its text, and nothing is reported.
  struct TCase {
    const char* sExpression;
    QString sShown;
  };
  void ExpectShown(std::initializer_list<TCase> aCases) {
    for (const TCase& c : aCases)
      EXPECT_EQ(Shown(QString::fromUtf8(c.sExpression)), c.sShown) << c.sExpression;
    EXPECT_TRUE(session.prompter.aMessages.isEmpty()) << session.Messages().toStdString();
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
  f.ExpectShown({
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
  });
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

// The amount in words: rounded to cents first, the cents as two digits without sign.
TEST(SYS_ReportExtraFunctions, AmountInWords) {
  TFunctions f;
  f.ExpectShown({
      {"MySlovom(123.45)", QStringLiteral("stodvadsaťtri/45")},
      {"MySlovom(7)", QStringLiteral("sedem/00")},
      {"MySlovom(0.5)", QStringLiteral("nula/50")},
      {"MySlovom(0.999)", QStringLiteral("jeden/00")},
      {"MySlovom(2.005)", QStringLiteral("dva/01")},
      {"MySlovom(-21.3)", QStringLiteral("mínusdvadsaťjeden/30")},
      {"MySlovom(-0.25)", QStringLiteral("nula/25")},
      {"MySlovom(1000000)", QStringLiteral("jedenmilión/00")},
      {"MySlovom(1234567890.12)", QStringLiteral("*********/12")},
  });
}

// Calendar days of the employment in the working year: from its start or 1
// January, to its end or 31 December when it has ended, else to the end of the
// payroll month (capped at December).
TEST(SYS_ReportExtraFunctions, CalendarDaysOfThePayrollSheet) {
  TFunctions f;
  TMzdovyListDialog dialog;
  f.host.frmParam = &dialog;
  struct TCase {
    QDate dZac, dUkon;
    const char* sMesiac;
    const char* sShown;
  } const aCases[] = {
      {QDate(2008, 5, 1), QDate(), "13", "365"},
      {QDate(2008, 5, 1), QDate(), "12", "365"},
      {QDate(2009, 3, 10), QDate(), "4", "52"},
      {QDate(2008, 1, 1), QDate(2009, 2, 15), "6", "46"},
      {QDate(2009, 2, 1), QDate(2010, 3, 1), "3", "334"},
      {QDate(2009, 12, 31), QDate(2009, 12, 31), "12", "1"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.dZac.toString(Qt::ISODate).toStdString() + " " + c.sMesiac);
    f.session.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '%1' WHERE rok = 2009")
                          .arg(QString::fromLatin1(c.sMesiac)));
    dialog.Set(c.dZac, c.dUkon);
    EXPECT_EQ(f.Shown(QStringLiteral("GetKalDni()")), QString::fromLatin1(c.sShown));
  }
}

// GetKalDni and AlignText read data only their own dialogs have: with another
// dialog, or none, the report fails naming the function and its dialog.
TEST(SYS_ReportExtraFunctions, DialogBoundFunctionsFailWithAnotherDialog) {
  TFunctions f;
  TJazykDialog other;
  const struct {
    const char* sFunction;
    const char* sChyba;
  } aFunkcie[] = {
      {"GetKalDni", "funkcia \"GetKalDni\" sa dá použiť len so zostavou dialógu mzdového listu !"},
      {"AlignText", "funkcia \"AlignText\" sa dá použiť len so zostavou dialógu obálok !"},
  };
  for (TSYS_ReportDialog* pDialog : {static_cast<TSYS_ReportDialog*>(&other), static_cast<TSYS_ReportDialog*>(nullptr)})
    for (const auto& c : aFunkcie) {
      f.host.frmParam = pDialog;
      try {
        f.Shown(QString::fromLatin1(c.sFunction) + QStringLiteral("()"));
        ADD_FAILURE() << c.sFunction << " ran";
      } catch (const EKolmar& e) {
        EXPECT_TRUE(e.Text().endsWith(QString::fromUtf8(c.sChyba))) << e.Text().toStdString();
      }
    }
}

// The address block ends at the envelope's right margin: its six objects move to one
// left edge (the greeting 15 units further left), which the widest address line
// and the envelope decide.
TEST(SYS_ReportExtraFunctions, EnvelopeAddressBlockAligned) {
  TFunctions f;
  TObalkaDialog dialog;
  f.host.frmParam = &dialog;
  TSYS_Report& report = f.host.frxReport;
  TSYS_ReportBand& band = *report.FindBand(QStringLiteral("Title"));
  const QStringList aAdresa{QStringLiteral("Meno1"), QStringLiteral("Meno2"), QStringLiteral("Ulica"),
                            QStringLiteral("Obec"), QStringLiteral("Stat2"), QStringLiteral("Oslovenie")};
  for (const QString& sName : aAdresa) {
    TSYS_ReportObject& o = report.AddObject(band, TReportObjectKind::Text, sName);
    o.Left = 300;
    o.Width = 100;
    o.Height = 20;
    o.Text = sName;
  }
  // The edge of each object after AlignText ran in the band's first object.
  const auto Lefts = [&] {
    f.pText->Text = QStringLiteral("[AlignText()]");
    QMap<QString, double> a;
    for (const auto& item : report.Prepare().aSheets.at(0).aItems)
      if (aAdresa.contains(item.sName))
        a.insert(item.sName, item.rect.left());
    return a;
  };
  const auto Edge = [&](TSYS_ObalkaDialog::TObalka n) {
    dialog.nObalka = n;
    const QMap<QString, double> a = Lefts();
    EXPECT_EQ(a.size(), 6);
    for (const QString& sName : aAdresa)
      EXPECT_DOUBLE_EQ(a.value(sName), a.value(QStringLiteral("Meno1")) - (sName == aAdresa.last() ? 15 : 0)) << sName.toStdString();
    return a.value(QStringLiteral("Meno1"));
  };
  using TObalka = TSYS_ObalkaDialog::TObalka;
  // Without an envelope the block goes to the band's left edge: the page margin on the sheet.
  const double nOkraj = Edge(TObalka::Ziadna);
  EXPECT_NEAR(nOkraj, report.Pages().front()->MarginLeft / 25.4 * 96, 1e-9);
  const double nC6 = Edge(TObalka::C6);
  EXPECT_GT(nC6, nOkraj);
  EXPECT_LT(nC6, nOkraj + 485);
  EXPECT_DOUBLE_EQ(Edge(TObalka::C5), nC6 + 250);
  EXPECT_DOUBLE_EQ(Edge(TObalka::DL), nC6 + 220);
  // A longer line of any of the address fields moves the block left.
  const struct {
    const char* sField;
    const char* sValue;
  } aWider[] = {{"NAZOV2", "Oddelenie účtovníctva a miezd"},
                {"OBEC", "Šaľa nad Váhom, mestská časť Veča, Slovenská republika"},
                {"STAT", "Slovenská republika, Európska únia, kontinent Európa, planéta Zem, slnečná sústava"}};
  double nLast = nC6;
  for (const auto& w : aWider) {
    dialog.Set(w.sField, w.sValue);
    const double n = Edge(TObalka::C6);
    EXPECT_LT(n, nLast) << w.sField;
    nLast = n;
  }
  EXPECT_TRUE(f.session.prompter.aMessages.isEmpty()) << f.session.Messages().toStdString();
}

// The variable symbols of a cash document: each once in line order, with the paid
// document's code when asked and the code is there; nothing for a document
// without symbols.
TEST(SYS_ReportExtraFunctions, VariableSymbolsOfACashDocument) {
  TFunctions f;
  f.session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, refer) "
      "SELECT n, (SELECT min(cislo_zlozky) FROM ksz.zlozky), r FROM (VALUES "
      "(9001, 'PD001'), (9002, 'PD002'), (9101, 'FA001'), (9102, 'FA002'), (9103, '  ')) AS v (n, r);"
      "INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, typ) VALUES (9001, 'P'), (9002, 'P');"
      "INSERT INTO ksz.pokladnicne_doklady_polozka (cislo_subjektu, riadok, parznak, parovy) VALUES "
      "(9001, 1, '123', 9101), (9001, 2, NULL, 9102), (9001, 3, '23', 9102), (9001, 4, '123', 9102),"
      "(9001, 5, '', 9101), (9001, 6, '77  ', 9103), (9001, 7, '88', NULL), (9002, 1, NULL, 9101)"));
  f.ExpectShown({
      {"MyVarsym(9001, 'N')", QStringLiteral("123, 23, 77, 88")},
      {"MyVarsym(9001, 'A')", QStringLiteral("123/FA001, 23/FA002, 77, 88")},
      {"MyVarsym(9002, 'A')", QString()},
      {"MyVarsym(9999, 'A')", QString()},
  });
}

// The name of a single-entry kind by its number: income kinds from their folder,
// expense kinds from theirs, each only while valid in the working year (0: no limit).
TEST(SYS_ReportExtraFunctions, SingleEntryKindNames) {
  TFunctions f;
  const int nRok = SYS_Global->sRok.toInt();
  f.session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, refer, nazov) VALUES "
      "(9301, 50, '001', 'Tržby'), (9302, 51, '001', 'Materiál'), (9303, 50, '002', 'Staré príjmy'), "
      "(9304, 50, '003', 'Budúce príjmy'), (9305, 50, '004', 'Príjmy do roka'), (9306, 51, '005', 'Nájom');"
      "INSERT INTO ksz.ju_druhpv (cislo_subjektu, porcis, platnost_od, platnost_do) VALUES "
      "(9301, 1, 0, 0), (9302, 1, %1, 0), (9303, 2, 0, %2), (9304, 3, %3, 0), (9305, 4, %1, %1), (9306, 5, 0, 0)")
                        .arg(nRok)
                        .arg(nRok - 1)
                        .arg(nRok + 1));
  f.ExpectShown({
      {"DruhNazov(1)", QStringLiteral("Tržby")},
      {"DruhNazovV(1)", QStringLiteral("Materiál")},
      {"DruhNazov(2)", QString()},
      {"DruhNazov(3)", QString()},
      {"DruhNazov(4)", QStringLiteral("Príjmy do roka")},
      {"DruhNazov(5)", QString()},
      {"DruhNazovV(5)", QStringLiteral("Nájom")},
      {"DruhNazovV(9)", QString()},
  });
}
