#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QRadioButton;

// The two documents on the processing of employees' personal data, three pages over
// the pictures of their forms, one copy per employee: for the current employee or
// for every employee marked in the overview. One frame; the twins differ in their
// caption, template, pictures and whether "Vypracoval:" and "Tel.:" are shown.
class TREP_MZDOURamec : public TREP_ParamForm {
  Q_OBJECT
public:
  struct TDokument {
    const char *sNazov, *sFormular, *sSablona, *sObrazky; // sObrazky: images/<sObrazky>_1.jpg …
    bool bVypracoval;
  };

  explicit TREP_MZDOURamec(const TDokument& d);
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  // The employees of the choice, ordered by surname, first name and title, in one
  // statement: "zamestnanec" (the title and a blank when there is one, the first
  // name and the surname).
  static std::unique_ptr<TSYS_DataSet> Zamestnanci(const QList<int>& aSubjekty);
  // The employer's contact: the e-mail, three blanks and the telephone, or the mobile
  // when the telephone is blank; trimmed.
  static QString Kontakt(const QString& sEmail, const QString& sTelefon, const QString& sMobil);


  QRadioButton* rbtAktualny = nullptr;
  QRadioButton* rbtVsetky = nullptr;

private:
  const TDokument d;
  std::unique_ptr<TSYS_DataSet> QData;
};

// "Potvrdenie o spracúvaní osobných údajov".
class TREP_MZDOUPotvrdenieForm : public TREP_MZDOURamec {
  Q_OBJECT
public:
  TREP_MZDOUPotvrdenieForm();
};

// "Oboznámenie k spracúvaniu osobných údajov".
class TREP_MZDOUOboznamenieForm : public TREP_MZDOURamec {
  Q_OBJECT
public:
  TREP_MZDOUOboznamenieForm();
};
