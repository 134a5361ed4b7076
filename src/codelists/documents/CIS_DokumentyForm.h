#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class QPushButton;
class TSYS_DBCheckBox;
class TSYS_DBEdit;

// The record form of the attached documents (class 55): description, path and note
// of a file and, when "Uložené v databáze" is ticked, the file's whole content. A
// document once stored in the database stays there and keeps its path. What every
// saved document needs, its record (TCIS_DokumentyZaznam) does.
class TCIS_DokumentyForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_DokumentyForm();

  TSYS_DBEdit* DBCesta = nullptr;
  TSYS_DBCheckBox* DBDb = nullptr;
  QPushButton *btnPrehladavat = nullptr, *btnOtvorit = nullptr, *btnUlozit = nullptr;

  bool FRezim(const QString& sRezim) override;

  // Chooses a file in the open dialog and takes it as the document's file.
  void btnPrehladavatClick();
  // Opens the document with the program the desktop associates with it.
  void btnOtvoritClick();
  // Writes the stored content to a file the user chooses.
  void btnUlozitClick();
  // Takes the file at sSubor as the document's file: path and description.
  void NastavSubor(const QString& sSubor);
};
