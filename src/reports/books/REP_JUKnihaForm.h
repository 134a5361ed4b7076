#pragma once
#include "reports/books/REP_JUObdobieForm.h"

#include <memory>

// The income book "Rozpis príjmov" and the expense book "Rozpis výdavkov": the
// single-entry journal of a period, one column per kind of income (expense), for all
// kinds or the one chosen. Each print first numbers the kinds of its folder
// (ju_druhpv.porcis) so that column n and the heading the template fetches for n
// (DruhNazov, DruhNazovV) are the same kind. The two books are this class under the
// names of their descriptions.
class TREP_JUKnihaForm : public TREP_JUObdobieForm {
  Q_OBJECT
public:
  struct TKniha {
    const char* sTrieda;  // the name the catalogue starts it by
    const char* sNazov;   // the caption
    int nZlozka;          // the folder of its kinds
    const char* sSuma;    // the journal's amount of a column
    const char* sPole;    // the kind's lookup triple: DRUH_P, DRUH_P_REFER, DRUH_P_NAZOV
    const char* sStitok;  // the label of the kind
    const char* sSablona; // the template
  };
  static const TKniha aKnihy[2];
  // The columns of a book.
  static constexpr int nStlpcov = 30;

  explicit TREP_JUKnihaForm(const TKniha& k);

  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  bool BeforeCiselnik(const QString& sField) override;
  bool FRun() override;

  // Numbers the kinds of the book's folder, in one transaction under the year's lock
  // of the kinds: those valid in the working year 1, 2, … by their number, then those
  // not valid with journal lines in the year; writes only the numbers that change. A
  // read-only session keeps the numbers stored. False after a reported failure.
  bool Cisluj();
  // The rows of the book; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Riadky() const;

  const TKniha& kniha;

private:
  bool JeDruh(const QString& sField) const;
};
