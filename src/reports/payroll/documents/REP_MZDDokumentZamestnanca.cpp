/*
 * Supplies the pieces that the dialogs and print runs of single-employee documents share: widgets
 * for the dialog, a query for the employee's row, the employer's data as ready strings and the
 * hand-over of HTML to a report template. The functions keep no state between calls. Widgets
 * belong to the parent passed in, whereas the data set belongs to the caller, who has to hold it
 * for as long as a report reads from it.
 */
#include "reports/payroll/documents/REP_MZDDokumentZamestnanca.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"
#include "system/ui/report/REP_ParamForm.h"

#include "system/ui/dialogs/SYS_PoznamkaForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace TREP_MZDDokumentZamestnanca {

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

// Calls its function on a double click into the watched viewport.
class TDvojklik : public QObject {
public:
  TDvojklik(QObject* pParent, std::function<void()> f) : QObject(pParent), f(std::move(f)) {}

protected:
  // Returning true consumes the double click, so the text edit does not also select the word under
  // the mouse. Every other event goes on to the base class untouched.
  bool eventFilter(QObject* pObject, QEvent* pEvent) override {
    if (pEvent->type() != QEvent::MouseButtonDblClick)
      return QObject::eventFilter(pObject, pEvent);
    f();
    return true;
  }

private:
  std::function<void()> f;
};
} // namespace

QTextEdit* RichEdit(QWidget* pParent, std::function<void()> fDvojklik) {
  auto* pEdit = new QTextEdit(pParent);
  pEdit->setObjectName(S("RTFTextEditor"));
  pEdit->setAcceptRichText(true);
  // Mouse events of a scroll area are delivered to its viewport, so a filter on the edit itself
  // would miss the double click. With the edit as its parent, the filter is deleted together with
  // it.
  pEdit->viewport()->installEventFilter(new TDvojklik(pEdit, std::move(fDvojklik)));
  return pEdit;
}

void OtvorEditor(QTextEdit* pEdit, const QString& sTitul) {
  TSYS_PoznamkaForm editor(pEdit->window());
  editor.Init(false, pEdit, sTitul);
  editor.exec();
}

QLabel* ZamestnanecRow(QWidget* pParent, QVBoxLayout* pLayout) {
  auto* pRow = new QHBoxLayout;
  pRow->addWidget(new QLabel(S("Zamestnanec:"), pParent));
  auto* pLabel = new QLabel(S("( lblZamestnanec )"), pParent);
  pLabel->setObjectName(S("lblZamestnanec"));
  QFont font = pLabel->font();
  font.setBold(true);
  pLabel->setFont(font);
  pRow->addWidget(pLabel, 1);
  pLayout->addLayout(pRow);
  return pLabel;
}

void Zamestnanec(QLabel* pLabel, int nSubjekt) {
  if (nSubjekt > 0)
    pLabel->setText(GetReferSubjektu(nSubjekt) + S(" - ") + GetNazovSubjektu(nSubjekt));
}

std::unique_ptr<TSYS_DataSet> Zamestnanec(int nSubjekt) {
  auto pData = CreateQuery();
  // The birth number is cut after its sixth character, so '1234567890' becomes '123456/7890'. Each
  // part of the address passes through coalesce, because one NULL would turn the whole
  // concatenation into NULL. The LEFT JOIN keeps the employee's row even when ksz.subjekty has no
  // match; zamestnanec is NULL then.
  pData->SQL = QStringList{
      S("SELECT s.nazov AS zamestnanec, z.priezvisko, z.meno, z.titul, z.datum_nar, z.cislo_op, "
        "CASE WHEN z.rodne_cislo IS NULL THEN '' "
        "ELSE substr(z.rodne_cislo, 1, 6) || '/' || substr(z.rodne_cislo, 7, 4) END AS rc, "
        "trim(coalesce(z.ulica, '')) || ' ' || trim(coalesce(z.cislo, '')) || ', ' || coalesce(z.psc, '') || ' ' || "
        "coalesce(z.obec, '') AS trvaly_pobyt "
        "FROM ksz.mzd_zakladne_udaje z LEFT JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu "
        "WHERE z.cislo_subjektu = :cislo")};
  pData->SetParam(S("cislo"), nSubjekt);
  pData->Open();
  return pData;
}

QString TFirma::Sidlo() const { return sUlica + u' ' + sCislo + S(", ") + sPsc + u' ' + sObec; }

QString TFirma::Riadok() const { return sNazov + S(", ") + Sidlo() + S(", IČO: ") + sIco; }

TFirma Firma() {
  const auto u = [](const char* s) { return SYS_Global->GetUdajFirmy(S(s)); };
  return {u("FIRMA_NAZOV"), u("ULICA"), u("CISLO"), u("PSC"), u("OBEC"), u("ICO")};
}

QString Datum(const QDate& d) { return d.isValid() ? d.toString(S("dd.MM.yyyy")) : QString(); }

void RichText(TSYS_Report& report, const QString& sObjekt, const QString& sHtml) {
  TSYS_ReportObject* pObject = report.FindObject(sObjekt);
  // A missing object and one of another kind are refused alike, before Text is touched.
  if (!pObject || pObject->Kind() != TReportObjectKind::RichText)
    throw EKolmar(S("Šablóna nemá objekt %1 pre formátovaný text !").arg(sObjekt));
  pObject->Text = sHtml;
}

} // namespace TREP_MZDDokumentZamestnanca
