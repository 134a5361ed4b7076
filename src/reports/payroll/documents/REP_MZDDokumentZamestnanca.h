#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QTextEdit;
class QVBoxLayout;
class QWidget;
class TSYS_DataSet;
class TSYS_Report;

// What the documents an employee signs share: the employee's row of the dialog, his
// identity from the master record, the employer's data of the working year, dates
// as the forms print them and the rich text of a document's body.
namespace TREP_MZDDokumentZamestnanca {

// "Zamestnanec:" and the bold label that names him, added to pLayout; the label.
QLabel* ZamestnanecRow(QWidget* pParent, QVBoxLayout* pLayout);
// The label names employee nSubjekt ("code - name"); without one it keeps its text.
void Zamestnanec(QLabel* pLabel, int nSubjekt);

// The employee's one row: zamestnanec (his record's name), priezvisko, meno, titul,
// datum_nar, cislo_op, rc
// (the birth number as "six/four", empty without one) and trvaly_pobyt (street and
// number, postcode and municipality, every separator kept); no row without him.
std::unique_ptr<TSYS_DataSet> Zamestnanec(int nSubjekt);

// The firm of the working year; a failed read leaves its value empty (the failure
// reported by the read).
struct TFirma {
  QString sNazov, sUlica, sCislo, sPsc, sObec, sIco;
  // "Ulica Číslo, PSČ Obec"
  QString Sidlo() const;
  // "Názov, Ulica Číslo, PSČ Obec, IČO: ICO"
  QString Riadok() const;
};
TFirma Firma();

// "dd.mm.yyyy", empty for an empty date.
QString Datum(const QDate& d);

// The rich edit of a document's body on pParent, named "RTFTextEditor": a double
// click calls fDvojklik.
QTextEdit* RichEdit(QWidget* pParent, std::function<void()> fDvojklik);
// The larger rich-text editor titled sTitul on pEdit, modal; when it closes its text
// replaces pEdit's (there is no cancel).
void OtvorEditor(QTextEdit* pEdit, const QString& sTitul);

// Puts the HTML sHtml into the rich-text object sObjekt; EKolmar when the
// template has no such rich-text object.
void RichText(TSYS_Report& report, const QString& sObjekt, const QString& sHtml);

} // namespace TREP_MZDDokumentZamestnanca
