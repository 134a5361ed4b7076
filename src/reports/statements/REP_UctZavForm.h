#pragma once
#include "reports/statements/REP_RiadkyVykazu.h"
#include "reports/statements/REP_VykazForm.h"

// "Účtovná závierka v PÚ": the financial statements of a business entity, the
// balance sheet in 145 lines and the profit and loss account in 61 computed over
// the layout of folder 61, exported as one e-filing XML (UZPODv14) from the year
// 2014; they are printed from the e-filing client, never here.
class TREP_UctZavForm : public TREP_VykazForm {
  Q_OBJECT
public:
  TREP_UctZavForm();

  // The printing buttons only say that the statements print from the e-filing client.
  bool FRun() override;
  void btnExportClick() override;
  // The export (bExport) or the print on a page of our own.
  bool SpracujZavierku(bool bExport);

  // What the statements of a business entity and of a micro entity differ in.
  struct TDruh {
    int nZlozka;
    const char* sKod;      // the e-filing form code
    const char* sSubor;    // the word of the file's name
    bool bVelkost;         // the entity's size in the header
    const char* sSuvaha;   // the containers of the two statements
    const char* sVykaz;
    int nRiadkovSuvahy, nRiadkovVykazu;
    int nAktivnych;        // balance-sheet lines with the four asset cells; 0: none
    int nCisliceSuvahy;    // digits of a balance-sheet line's number
  };
  static QStringList Xml(const TDruh& d, const TREP_HlavickaVykazu& h, const aCurrency& aBrutto,
                         const aCurrency& aKorekcia, const aCurrency& aNetto, const aCurrency& aPredSuvahy,
                         const aCurrency& aBezne, const aCurrency& aPredVykazu);
  static const TDruh& Podnikatel();

protected:
  TREP_UctZavForm(const QString& sNazov, const TOvladace& o, const TDruh& d);

private:
  const TDruh& druh;
};
