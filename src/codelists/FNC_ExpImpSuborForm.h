#pragma once
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/functions/FNC_ParamForm.h"

// The exchange dialog of a code list with a file: SMER "E" exports into the file
// SUBOR, "I" imports from it. Its first rows are the direction and the file with
// its "..." button, which asks for a file to save for an export and for one to open
// for an import, of the kind Pripona() gives; the file starts as sSubor in the home
// folder and the export is chosen.
class TFNC_ExpImpSuborForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  bool FInit(const QList<int>& aSubjekty) override;
  void btnSuborClick();

protected:
  TFNC_ExpImpSuborForm(const QString& sNazov, const QString& sTitul, const QString& sSubor);

  // The rows of the direction's choices smer and of the file, then the row aDalsi.
  template <class... T>
  void Rozloz(const TSYS_ComboColumn& smer, const T&... aDalsi) {
    TSYS_FormLayout layout(PanelClient, tblParams);
    layout.Row(SYS_Layout::Radio("SMER", QStringLiteral("Nasledovná funkcia vykoná:"), smer))
        .Row("Súbor:", SYS_Layout::Edit("SUBOR"))
        .Row(aDalsi...);
    PridajTlacidlo(layout);
  }
  // The file's extension, lower case.
  virtual QString Pripona() const { return QStringLiteral("xml"); }

private:
  void PridajTlacidlo(TSYS_FormLayout& layout);
  QString sSubor;
};
