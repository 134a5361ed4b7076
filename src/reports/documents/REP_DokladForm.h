#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QRadioButton;
class QVBoxLayout;

// The common part of the dialogs that print documents of an overview: the current
// record or all marked ones (preselected when two or more are marked), the
// condition that picks them, the firm's row of the working year and the default
// export name built from the current document's partner.
class TREP_DokladForm : public TREP_ParamForm {
  Q_OBJECT
public:
  // bVolba: the record choice rbtAkt / rbtAll on the panel.
  explicit TREP_DokladForm(const QString& sNazov, bool bVolba = true);

  // The base, then the record choice by the number of marked records.
  bool FInit(int npTrieda, int npZlozka) override;

  QRadioButton *rbtAkt = nullptr, *rbtAll = nullptr;

  // The items of every document print's language list.
  static const QStringList aJazyky;

  // The condition on sStlpec choosing the printed records: the current one, or
  // (bVsetky, by default rbtAll) the marked ones (none at all when none is marked).
  QString Vyber(const QString& sStlpec) const;
  QString Vyber(const QString& sStlpec, bool bVsetky) const;
  // The firm's row of the working year ("Firma Data").
  static std::unique_ptr<TSYS_DataSet> Firma();
  // The datasets of a run by their names in the template, opened in this order.
  using TData = std::vector<std::pair<QString, std::function<std::unique_ptr<TSYS_DataSet>()>>>;

protected:
  // The print of a document report: with the hourglass cursor the datasets opened,
  // the template sSablona loaded and linked to them, the variables every report
  // sets and fPremenne's set, then shown, printed, exported or signed; every
  // failure reported. False after a failure.
  bool Tlac(const QString& sSablona, const TData& aData, const std::function<void(TSYS_Report&)>& fPremenne);
  // The parameter panel's column the descendants add their editors to.
  QVBoxLayout* pKlient = nullptr;
  // The check box sMeno captioned sText, added to the panel.
  QCheckBox* Volba(const char* sMeno, const QString& sText, bool bZaskrtnute = false);
  // The language list under "Jazyk:", first item chosen.
  void PridajJazyk();
  // The rows of statement sSql, its parameters set by fParametre.
  static std::unique_ptr<TSYS_DataSet> Dotaz(const QString& sSql,
                                             const std::function<void(TSYS_DataSet&)>& fParametre = {});
  // 1 when the firm's picture sStlpec (podpis, podpis2) of the working year is kept.
  static int JeObrazok(const QString& sStlpec);
  // The percentage of VAT code sKod valid on sDatum (SQL expressions); null when
  // the code has no row valid then.
  static QString SadzbaKodu(const QString& sKod, const QString& sDatum);
  // A VAT rate class of the summaries: the ending of its column names and the SQL
  // expression of its percentage.
  struct TTrieda {
    const char* sKoniec;
    QString sSadzba;
  };
  // The classes v, n, nn, s and 0; with sDic (the SQL of the document's VAT
  // identification) the rates of v, n and s are those registered for it, by default
  // the rates bound as :r2, :r1 and :r3; nn is :r4.
  static QList<TTrieda> Triedy(const QString& sDic = QString());
  // The parameters :r1 to :r4: the rates of kinds 1, 2, 3 and 4 on dDatum.
  static void Sadzby(TSYS_DataSet& q, const QDate& dDatum);
  // The summary columns zaklad_X, dph_X, zaklad_cm_X, dph_cm_X of each class: sums
  // of the VAT records d whose percentage sSadzba (an SQL expression) is the class's.
  static QString SuhrnDPH(const QList<TTrieda>& aTriedy, const QString& sSadzba);
  // sPredpona + the code of the current document's partner + "_" + its pairing mark
  // (read through class nTrieda), or the base name without a current document.
  QString ExportPartnera(const QString& sPredpona, int nTrieda, const QString& sKoniec = QString());

  // ---- the journal lines of the printed documents
  // The journal lines the posting of the printed documents made ("Detail Data"), by
  // document and month (bPoRiadkoch: and source line), each side's codes of its
  // account and dimensions as "<side>_<code>_refer" with its pairing symbol.
  std::unique_ptr<TSYS_DataSet> DennikDokladov(bool bPoRiadkoch) const;
};
