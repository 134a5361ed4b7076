#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <QHash>

class QComboBox;

// "Rekapitulácia miezd" of a month or a range of months: section 1 (tblCast1,
// "Cast1") the wage types, deductions and sick pay of the monthly inputs and the
// summary lines of the computation with their accounts, per unit or pay point by the
// structure; section 2 (tblCast2) the employer's contributions of the whole firm by
// fund with their bases and accounts; section 3 (tblCast3) their totals, the social
// fund, the number of employees and the total labour cost. Every health and
// supplementary-pension insurer of the code lists gets its lines, however many.
class TREP_MZDRekapForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDRekapForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // Builds the three sections of the chosen period.
  void Napln();
  // The template: "mzd_rekap" with accounts, "mzd_rekap_bez" without.
  QString Sablona() const;

  QComboBox* cmbMZD_Zost = nullptr;
  TSYS_DataSet tblCast1{nullptr, QStringLiteral("tblCast1")};
  TSYS_DataSet tblCast2{nullptr, QStringLiteral("tblCast2")};
  TSYS_DataSet tblCast3{nullptr, QStringLiteral("tblCast3")};

private:
  struct TRiadok1 {
    QString sDm, sNazov;
    Currency nDni, nHodiny, nCiastka;
    QString sMd, sDal;
  };
  // A section 1 line of group nSkupina (a unit or a pay point; 0 the whole firm).
  void AddRiadokCast1(int nSkupina, const TRiadok1& r);
  void AddRiadokCast2(const QString& sNazov, const Currency& nZaklad, const Currency& nPodnik, const QString& sMd,
                      const QString& sDal);
  void AddRiadokCast3(const QString& sNazov, const Currency& nZaklad, const Currency& nPodnik);
  // The account code of the wage type sKod of folder nZlozka; empty without one.
  QString UcetDruhu(int nZlozka, const QString& sKod) const;

  QList<TRiadok1> aCast1;
  QList<int> aSkupinyCast1;
};
