#pragma once
#include "system/data/connection/SYS_Params.h"
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QRadioButton;
class TSYS_ButtonEdit;
class TSYS_Report;

// What the payroll listings' dialogs share: the parameter record (the employee, the
// unit and the pay point, each a lookup triple), one month or a range of months of
// the working year never after the payroll month, the structure (whole firm, by
// unit, by pay point) with "nová strana", the restriction to the marked records, the
// order of employees, and the pieces of a run: the conditions of the choices with
// their filter text, the group keys and order of the statement, the title and the
// variables every listing sets. A listing is a TPopis (its differences as data) and
// its own statement and template.
class TREP_MZDParamForm : public TREP_ParamForm {
  Q_OBJECT
public:
  enum class TObdobie { Ziadne, Mesiac, Rozsah };
  struct TPopis {
    const char* sTrieda;    // the class name the catalogue stores
    const char* sNazov;     // the dialog's caption
    TObdobie nObdobie;      // no month, one month (cmbDo) or a range (cmbOd..cmbDo)
    bool bStruktura;        // cmbMZD_Stru
    bool bNovaStrana;       // chkMZD_Nova
    bool bOznacene;         // chkOznacene
    bool bLookupy;          // the employee, unit and pay-point lookups
    bool bFilter;           // the user filter of the filter window
    bool bTriedenie = false; // the order of employees without the structure
  };
  // The columns a listing's statement compares the choices with: the employee, the
  // unit, the pay point and the marked records' ids.
  struct TStlpce {
    QString sPracovnik, sUtvar, sVyplMiesto, sOznacene;
  };
  // The conditions of one run, each " AND (...)" with its values bound in params, and
  // the filter text that names them.
  struct TPodmienky {
    QString sSql;
    TSYS_Params params;
    QString sFilter;
    QStringList aCasti; // the filter text's pieces, "(Pracovník = 100)"
  };

  explicit TREP_MZDParamForm(const TPopis& popis);

  // The defaults of the month, the range and the structure; false when the
  // inherited FInit fails. Raises EKolmar when the payroll month is not a number.
  bool FInit(int npTrieda, int npZlozka) override;
  // The employee's (25), the unit's (22) and the pay point's (319) relation.
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  // The handlers of the month combos, the structure and the marked records.
  void cmbDoChange();
  void cmbOdChange();
  void cmbMZD_StruClick();
  void chkOznaceneClick();

  // The payroll month of the working year, 13 when the whole year is closed.
  static int MzdyMesiac();
  // The chosen month (the end of a range), the start of a range (the end month when
  // no start is chosen) and the structure (0 firm, 1 unit, 2 pay point).
  int Mesiac() const;
  int MesiacOd() const;
  int Struktura() const;
  bool NovaStrana() const;
  // The conditions of the chosen employee, unit and pay point (in this order), of the
  // marked records and of the user filter, over the listing's columns.
  TPodmienky Podmienky(const TStlpce& stlpce) const;
  // The condition that sStlpec is one of the marked records of the calling overview
  // (nobody when none is marked), added to p.
  void Oznacene(TPodmienky& p, const QString& sStlpec) const;
  // The select list's group keys utvar_refer and vypl_miesto_refer for the
  // structure, over the unit's (subutv) and the pay point's (subvypl) register rows.
  QString Skupiny() const;
  // ORDER BY: the group key, then the employee's code sRefer ("osobné číslo") or his
  // name sNazov ("priezvisko"), then sDalej when not empty.
  QString Triedenie(const QString& sRefer, const QString& sNazov, const QString& sDalej = QString()) const;
  // sText, the month (or the range) and the working year.
  QString Titul(const QString& sText) const;
  // The start-new-page switches of the group headers "UtvarHeader" and "VyplHeader"
  // where the template has them, and TITLE, STRUKT and FILTER (with FILTERSTRING in a
  // dialog with the user filter).
  void PayrollPremenne(TSYS_Report& report, const QString& sTitul, const QString& sFilter) const;

  // The rows of statement sSql with its values params.
  static std::unique_ptr<TSYS_DataSet> Otvor(const QString& sSql, const TSYS_Params& params);

  const TPopis& popis;
  // The controls (those the dialog does not have stay null).
  QComboBox *cmbDo = nullptr, *cmbOd = nullptr, *cmbMZD_Stru = nullptr;
  QCheckBox *chkMZD_Nova = nullptr, *chkOznacene = nullptr;
  TSYS_ButtonEdit *DBPracovnik_refer = nullptr, *DBPracovnik_nazov = nullptr;
  TSYS_ButtonEdit *DBUtvar_refer = nullptr, *DBUtvar_nazov = nullptr;
  TSYS_ButtonEdit *DBVypl_miesto_refer = nullptr, *DBVypl_miesto_nazov = nullptr;
  QRadioButton *rbtPAS_Oscis = nullptr, *rbtPAS_Priez = nullptr;

protected:
  // The grid a listing adds its own controls to, below the shared ones.
  QGridLayout* pVlastne = nullptr;
  // A check box of a listing on pVlastne, named sMeno.
  QCheckBox* Zaskrtnutie(const char* sMeno, const QString& sText, bool bZaskrtnute);

private:
  void VytvorObdobie(QGridLayout* g);
  void VytvorStrukturu(QGridLayout* g);
  void VytvorLookupy(QGridLayout* g);
  // Empties the lookup triple sPole of tblParam.
  void VymazLookup(const QString& sPole);
  // The month combo's index clamped to the payroll month.
  static int Obmedz(int nIndex);
};
