#pragma once
#include "reports/statements/REP_RiadkyVykazu.h"
#include "reports/statements/REP_VykazForm.h"

// "Súvaha (Úč POD 1-01)": the balance sheet of the layout of folder 47 on its
// official form, printed through an FDF file (in Slovak, English or German) or
// exported as the e-filing XML UVPOD1-11. The form has the asset rows 1 to 65 and
// the liability rows 66 to 125.
class TREP_SuvahaForm : public TREP_VykazForm {
  Q_OBJECT
public:
  TREP_SuvahaForm();

  bool FRun() override;
  // From the year 2011 on; before it the button does nothing.
  void btnExportClick() override;
  // The statement anew, then the XML (bExport) or the FDF opened in the viewer.
  bool SpracujSuvahu(bool bExport);

  // The files' content from the engine's columns.
  static QStringList Xml(const TREP_HlavickaVykazu& h, const aCurrency& aBrutto, const aCurrency& aKorekcia,
                         const aCurrency& aNetto, const aCurrency& aPred);
  static QByteArray Fdf(const TREP_HlavickaVykazu& h, const QString& sJazyk, const aCurrency& aBrutto,
                        const aCurrency& aKorekcia, const aCurrency& aNetto, const aCurrency& aPred);
};
