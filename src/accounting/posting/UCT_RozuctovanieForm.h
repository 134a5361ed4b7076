#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

#include <QDateTime>
#include <map>

class QPushButton;
class QToolButton;
class TSYS_ButtonEdit;
class TSYS_DBEdit;
class TSYS_DBCalcEdit;
class TSYS_DBDateEdit;
class TSYS_Grid;

// The posting dialog: the journal lines of one document (the posting's work table)
// before they are written. The user may change accounts, dimensions, amounts and
// dates, split lines and delete them; OK is given only while the lines still add up
// to the document's total and every line names its accounts and the dimensions
// they require (dimensions an account does not require are cleared).
class TUCT_RozuctovanieForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TUCT_RozuctovanieForm(TSYS_DataSet& tblUctRiadok, QWidget* pParent = nullptr);
  ~TUCT_RozuctovanieForm() override;

  // The actions of the record navigator.
  enum class TAkcia { Prvy, Predosly, Dalsi, Posledny, Novy, Vymaz, Oprav, Uloz, Zrus, Obnov };
  // Runs one navigator action with the dialog's rules before and after it.
  void Navigator(TAkcia nAkcia);

  // Fills the shown codes of every line and the document's total, date and kinds;
  // false after a reported failure.
  bool NaplnRefer();
  // OK: the checks, then the dialog closes accepted.
  void btnOkClick();

  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;

  // The amount not yet distributed.
  Currency NerozSuma() const;

  TSYS_DataSet& tblUctRiadok;
  TSYS_Grid* DBGrid = nullptr;
  TSYS_DBEdit *DBRiadok = nullptr, *DBMD_Parznak = nullptr, *DBDAL_Parznak = nullptr;
  TSYS_DBCalcEdit *DBSuma = nullptr, *NerozSumaEdit = nullptr;
  TSYS_DBDateEdit* DBDatum = nullptr;
  QPushButton *btnOk = nullptr, *btnZrus = nullptr;
  QList<QToolButton*> aNavigator; // in the order of TAkcia

protected:
  void done(int nResult) override;

private:
  void Akcia(TAkcia nAkcia);
  void Potvrd();
  // One side's check at OK; false after the message, the focus on the editor.
  bool KontrolaStrany(const QString& sStrana);
  void Prepocitaj();
  void StavZmeneny();
  void ZaznamZmeneny();
  // The side's lookup of field sPole ("MD_UCET"); null for a dimension without one.
  TSYS_ButtonEdit* LookupEdit(const QString& sPole) const;

  std::map<QString, TSYS_ButtonEdit*> aLookupy; // the sides' lookups, by field
  TSYS_DataSet tblNeroz; // the one row of the amount not yet distributed
  Currency nSumaCelkom;
  int nDoklad = 0;
  QDateTime dDatum, dD_Odovzd;
  QString sPrevzaty, sTyp;
  int nMesiac = 0;
};
