#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>
#include <span>

class TSYS_Report;

// A list print: the rows of one query printed from one template, read-only. The ten
// lists without parameters are this class under the names of their descriptions
// (code lists of accounting, documents not posted, payment lines not paired, the
// opening and the closing of the books); the lists with choices derive from it.
class TREP_ZoznamForm : public TREP_ParamForm {
  Q_OBJECT
public:
  struct TPopis {
    const char* sTrieda;  // the name the catalogue starts it by
    const char* sNazov;   // the caption
    const char* sSablona; // the template: reports/frx_<name>.xml
    QString (*fSql)();    // the query; :rok is the year below
    int nRokPosun;        // the year of :rok: the working year minus this
    const char* sTitul;   // the variable TITUL: this text and that year; none when empty
  };
  static const TPopis aZoznamy[10];

  explicit TREP_ZoznamForm(const TPopis& p);
  bool FRun() override;

  // The rows of the list; raises EKolmar.
  virtual std::unique_ptr<TSYS_DataSet> Data();
  // The year of the query's :rok.
  int Rok() const;

  const TPopis& popis;

  // A source of the documents not posted: its position and caption in the list, its
  // header table, the type its documents must have (none: any), its date and amount.
  struct TNerozZdroj {
    const char *sPozicia, *sZdroj, *sTabulka, *sTyp, *sDatum, *sSuma;
  };
  // The documents of the working year (:rok) not posted, of each source, ordered by
  // source and number.
  static QString Nerozuctovane(std::span<const TNerozZdroj> aZdroje);

protected:
  // The list's own variables and template objects, after TITUL.
  virtual void Premenne(TSYS_Report&) {}
  // The query's text with its :rok bound (when it has one), not opened.
  std::unique_ptr<TSYS_DataSet> Dotaz(const QString& sSql) const;
};
