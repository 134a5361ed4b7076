/*
 * Takes a report's parameter dialog from its one-record parameter set to finished output.
 * ZobrazZostavu and ZobrazZostavuDat hand PrintReport a callback that loads the template, links
 * the data and sets the variables; PrintReport then signs, exports or prints, and turns an
 * exception into a reported failure and false. Spracuj gives the same reporting to writers that
 * make their own files, and TlacFormulara fills official forms or falls back to ZobrazZostavu.
 * FormCreate has to run before the parameters are used, because it creates the record they live
 * in.
 */
#include "system/ui/report/REP_ParamForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Hodiny.h"
#include "system/core/runtime/SYS_WaitCursor.h"
#include "system/report/SYS_PdfFormular.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

TREP_ParamForm::TREP_ParamForm(QWidget* pParent) : TSYS_BaseForm(pParent) {
  setWindowTitle(QStringLiteral("Parametre"));
  auto* layout = new QVBoxLayout(this);
  PanelClient = new QWidget(this);
  PanelClient->setObjectName(QStringLiteral("PanelClient"));
  layout->addWidget(PanelClient, 1);
}

TREP_ParamForm::~TREP_ParamForm() {
  if (SYS_FilterForm)
    SYS_FilterForm->StopFilter();
}

void TREP_ParamForm::FormCreate() {
  TSYS_BaseForm::FormCreate();
  tblParam.CreateDataSet();
  tblParam.Append();
  bSavedParams = false;
  if (SYS_FilterForm)
    SYS_FilterForm->InitFilter(ClassName());
}

// The base leaves both margins as the caller passed them and only says that they are not fixed.
bool TREP_ParamForm::FMargins(Currency&, Currency&, bool& nbFixOkraj) {
  nbFixOkraj = false;
  return true;
}

bool TREP_ParamForm::FInit(int npTrieda, int npZlozka) {
  nTrieda = npTrieda;
  nZlozka = npZlozka;
  bVisibleAll = false;
  return true;
}

QString TREP_ParamForm::FGetExportFileName() {
  return sTempPDFName + u'_' + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString TREP_ParamForm::Jazyk() const { return cmbJazyk ? cmbJazyk->currentText().left(2) : QString(); }

QComboBox* TREP_ParamForm::CreateEDane(QWidget* pParent) {
  cmbEDane = CreateEDaneCombo(pParent);
  return cmbEDane;
}

int TREP_ParamForm::EDaneMode() const { return EDaneComboMode(cmbEDane); }

QString TREP_ParamForm::FdfSubor(const QString& sMeno) {
  return SYS_Global->sExePath + QStringLiteral("FDF/") + sMeno +
         FormatDateTime(QStringLiteral("ddmmyyhhmmss"), TSYS_Hodiny::Teraz()) + QStringLiteral(".fdf");
}

void TREP_ParamForm::TlacFormulara(QList<TFdf> aFdf, const TSYS_FormularStrana& strana) {
  for (TFdf& f : aFdf)
    WriteRawFile(f.sSubor, f.aObsah);
  // One missing form sends the whole print to the layout below: with two forms of three at hand,
  // none is filled. The empty list is tested apart because all_of is true for it.
  if (!aFdf.isEmpty() && std::all_of(aFdf.begin(), aFdf.end(), [](const TFdf& f) { return QFileInfo(f.sFormular).isFile(); })) {
    for (const TFdf& f : aFdf) {
      // completeBaseName cuts at the last dot only, so "a.b.fdf" gives "a.b.pdf".
      const QString sPdf = QFileInfo(f.sSubor).path() + u'/' + QFileInfo(f.sSubor).completeBaseName() + QStringLiteral(".pdf");
      // The fields come from the bytes in memory, not from the file just written. A PDF that does
      // not open gives a warning and the loop goes on to the next form.
      TSYS_PdfFormular::Vypln(f.sFormular, TSYS_FdfSubor::Polia(f.aObsah), sPdf);
      if (!SYS_DocumentOpener()(QUrl::fromLocalFile(sPdf)))
        SYS_Error->SetWarning(QStringLiteral("Súbor \"%1\" sa nepodarilo otvoriť !").arg(sPdf));
    }
    return;
  }
  // Tested here because ZobrazZostavu and PrintReport use the host pointer without a test of their
  // own.
  if (!SYS_ReportForm)
    throw EKolmar(QStringLiteral("Objekt nie je implementovaný !"));
  // The callbacks may hold strana by reference, since both run before ZobrazZostavu returns.
  ZobrazZostavu(QStringLiteral("formular"), QStringLiteral("Master Data"), [&strana] { return strana.Data(); },
                [&strana](TSYS_Report& report, TSYS_DataSet&) {
                  report.SetVariable(QStringLiteral("NAZOV"), strana.sNazov);
                  // The index counts from 0 and the variable names from 1. value(i) gives a
                  // default where no heading is held, so HLAVICKA1 to HLAVICKA3 are set even for a
                  // shorter list.
                  for (int i = 0; i < 3; ++i)
                    report.SetVariable(QStringLiteral("HLAVICKA%1").arg(i + 1), strana.aHlavicka.value(i));
                  for (int i = 0; i < TSYS_FormularStrana::nStlpcov; ++i)
                    report.SetVariable(QStringLiteral("STLPEC%1").arg(i + 1), strana.aStlpce.value(i));
                });
}

// findChild looks through nested widgets too, so an editor inside a group box on PanelClient is
// found.
QWidget* TREP_ParamForm::Editor(const char* sMeno) const {
  return PanelClient ? PanelClient->findChild<QWidget*>(QLatin1String(sMeno)) : nullptr;
}

// Drops the first character whatever it is: "TREP_ParamForm" gives "REP_ParamForm".
QString TREP_ParamForm::FormName() const { return ClassName().mid(1); }

// metaObject is virtual, so the name is that of the actual class; a descendant without Q_OBJECT
// would answer with its nearest base that has it.
QString TREP_ParamForm::ClassName() const {
  return sRegisteredName.isEmpty() ? QString::fromLatin1(metaObject()->className()) : sRegisteredName;
}

void TREP_ParamForm::Spracuj(const std::function<void()>& fPraca) {
  const TSYS_WaitCursor kurzor;
  try {
    fPraca();
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
  }
}

bool TREP_ParamForm::PrintReport(const std::function<void()>& fPrepare) {
  try {
    // Preparation and output share one handler, so when fPrepare throws, nothing is signed,
    // exported or printed.
    fPrepare();
    if (chkSignPDF && chkSignPDF->isChecked())
      SYS_ReportForm->PDFAndSignReport();
    else if (bCreatePDF)
      SYS_ReportForm->ExportPdf();
    else
      SYS_ReportForm->PrintReport();
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vytváraní zostavy !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TREP_ParamForm::ZobrazZostavu(const QString& sSablona, const QString& sData,
                                   const std::function<std::unique_ptr<TSYS_DataSet>()>& fData,
                                   const std::function<void(TSYS_Report&, TSYS_DataSet&)>& fPremenne) {
  // Declared outside the lambda because the report gets a bare pointer to the rows and PrintReport
  // produces the output after the lambda has returned.
  std::unique_ptr<TSYS_DataSet> pData;
  const TSYS_WaitCursor kurzor;
  return PrintReport([&] {
    pData = fData();
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(sSablona);
    report.SetDataSet(sData, pData.get());
    if (fPremenne)
      fPremenne(report, *pData);
    SpolocnePremenne(report);
  });
}

void TREP_ParamForm::SpolocnePremenne(TSYS_Report& report) {
  report.SetVariable(QStringLiteral("FIRMA"), SYS_Global->GetFirma());
  report.SetVariable(QStringLiteral("COPYRIGHT"), SYS_Global->GetCopyright());
  report.SetVariable(QStringLiteral("SPRACOVAL"), SYS_Global->GetSpracoval());
}

bool TREP_ParamForm::ZobrazZostavuDat(const QString& sSablona, const std::function<void(TSYS_Report&)>& fPriprav) {
  const TSYS_WaitCursor kurzor;
  return PrintReport([&] {
    TSYS_Report& report = SYS_ReportForm->frxReport;
    SYS_ReportForm->LoadReport(sSablona);
    fPriprav(report);
    SpolocnePremenne(report);
  });
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TREP_ParamForm);

bool TREP_ParamForm::NavrhniOkraje(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj, int nMm) {
  // The qualified call goes past virtual dispatch; a descendant's FMargins that calls this method
  // would otherwise be called again from here without end.
  if (!TREP_ParamForm::FMargins(npHore, npVlavo, nbFixOkraj))
    return false;
  npHore = Currency(nMm);
  npVlavo = Currency(nMm);
  nbFixOkraj = false;
  return true;
}
