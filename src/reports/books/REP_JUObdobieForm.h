#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;
class TSYS_FormLayout;
class TSYS_Report;

// The dialogs that print the single-entry journal of a period of the working year
// (the journal, its compact form, the income and the expense book): the period
// "Od"/"Do" in tblParam (OD, DO), the choice of all documents (T1) or of one type of
// source document (T2 with cmbTyp: bank statements, receipt or expense cash
// documents, internal documents) and the red warning of documents not posted yet.
class TREP_JUObdobieForm : public TREP_ParamForm {
  Q_OBJECT
public:
  // fViac lays out the descendant's own fields below the period.
  explicit TREP_JUObdobieForm(const std::function<void(TSYS_FormLayout&)>& fViac = {});

  bool FInit(int npTrieda, int npZlozka) override;
  // cmbTyp is offered only with T2.
  void T1Click();

  QDate Od() const;
  QDate Do() const;
  // The condition of the chosen type of source document on the columns that hold the
  // class of its folder and the cash document's type; empty with T1.
  QString TypPodmienka(const QString& sTrieda, const QString& sTyp) const;

  QRadioButton *T1 = nullptr, *T2 = nullptr;
  QComboBox* cmbTyp = nullptr;
  QLabel* lblNeprevzate = nullptr;

  // The journal line d of the working year's books with its register row s, its
  // source document prv with that one's folder zl, and the source's cash document
  // header ph: the FROM part every print of the journal starts from.
  static QString Zdroj();
  // The printed number of a journal line: the source document's number, its line
  // number to three digits (1 when missing) and the line's own number.
  static QString Doklad();
  // Binds the period (datum_od, datum_po the day after its end) and the working year
  // (rok) on q.
  void Obdobie(TSYS_DataSet& q) const;
  // The period's variables DATUM_OD and DATUM_DO and, with bFilter, FILTERSTRING.
  void ObdobiePremenne(TSYS_Report& report, bool bFilter) const;

  // The period's fields OD and DO of tblParam at their start: 1 January of the
  // working year and the working date.
  static void ObdobieRoka(TSYS_DataSet& tblParam);
  // The red warning of documents not posted, on pRodic.
  static QLabel* Neprevzate(QWidget* pRodic);
  // The records a print started from a list takes: the current one, or the marked
  // ones (group rows left out).
  static QList<int> Vybrane(const TREP_ParamForm& dialog, bool bAktualny);
};
