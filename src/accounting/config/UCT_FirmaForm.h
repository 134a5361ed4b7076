#pragma once
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/forms/SYS_KonfigForm.h"

class QPushButton;
class QTabWidget;
class TSYS_DBComboBox;
class TSYS_DBEdit;
class TSYS_DBImage;

// The card of the client firm's data of one year (ksz.firma): name, registration
// numbers, addresses, contacts, tax office and three pictures (logo, stamp with
// signature, signature alone) that documents and forms print.
class TUCT_FirmaForm : public TSYS_KonfigForm {
  Q_OBJECT
public:
  TUCT_FirmaForm();

  // The year's company row the card reads and writes.
  static TSYS_ZaznamPopis Popis();

  // The type, and then the name, must be given; a natural person also needs a
  // surname and a first name. Every refusal is reported, so all show at once.
  bool FKontrola() override;

  // The picture column a picture button works on, told by the ending of its name:
  // none the logo, "P" the stamp and signature, "P2" the signature alone.
  static QString PictureField(const QString& sButton);
  // The buttons' handlers, for the button named sButton.
  void NacitatClick(const QString& sButton);
  void UlozitClick(const QString& sButton);
  void VymazatClick(const QString& sButton);

  static const QString sFilter; // the picture files offered

  QTabWidget* pgcFirma = nullptr;
  TSYS_DBComboBox* DBTyp = nullptr;
  TSYS_DBEdit *DBNazov = nullptr, *DBPriezvisko = nullptr;
  TSYS_DBImage *imgLogo = nullptr, *imgPodpis = nullptr, *imgPodpis2 = nullptr;

private:
  QWidget* PicturePage(const QString& sCaption, const QString& sField, const QString& sSuffix, TSYS_DBImage*& pImage);
  // Puts the row in edit state; false when the card may not be changed now.
  bool BeginEdit();
};
