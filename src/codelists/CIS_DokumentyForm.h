#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class QPushButton;
class TSYS_DBCheckBox;
class TSYS_DBEdit;

// The record form of the attached documents (class 55): description, path and note
// of a file and, when "Uložené v databáze" is ticked, the file's whole content. A
// document once stored in the database stays there and keeps its path.
class TCIS_DokumentyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_DokumentyForm();

  // The document, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  // The largest content a bytea column holds.
  static constexpr qint64 nMaxSubor = 1073741823;

  TSYS_DBEdit* DBCesta = nullptr;
  TSYS_DBCheckBox* DBDb = nullptr;
  QPushButton *btnPrehladavat = nullptr, *btnOtvorit = nullptr, *btnUlozit = nullptr;

  bool FAfterReset() override;
  bool FRezim(const QString& sRezim) override;
  bool FBeforeUpdate() override;

  // Chooses a file in the open dialog and takes it as the document's file.
  void btnPrehladavatClick();
  // Opens the document with the program the desktop associates with it.
  void btnOtvoritClick();
  // Writes the stored content to a file the user chooses.
  void btnUlozitClick();
  // Takes the file at sSubor as the document's file: path and description.
  void NastavSubor(const QString& sSubor);

private:
  // The whole file at sCesta, read in blocks of 1 MiB; raises EKolmar.
  static QByteArray NacitajSubor(const QString& sCesta);
};
