#pragma once
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/forms/SYS_BaseForm.h"

class QLabel;
class QPushButton;
class TSYS_Grid;

// The attachment window of one saved record: the documents linked to it, and the
// commands that link an existing document, unlink one, create and link a new one,
// unlink and delete one, and open one (double click). A read-only session may only
// open documents.
class TSYS_SpravaDokumentov : public TSYS_BaseForm {
  Q_OBJECT
public:
  static constexpr int nTriedaDokumentov = 55;
  static constexpr int nZlozkaDokumentov = 57;

  explicit TSYS_SpravaDokumentov(QWidget* pParent = nullptr);

  int nCS = 0; // the record whose attachments are shown
  QLabel *lblCislo = nullptr, *lblTyp = nullptr;
  TSYS_DataSet tblPrilohy; // cislo_subjektu, db, popis, cesta, poznamka of the linked documents
  TSYS_Grid* Grid = nullptr;
  QPushButton *btnPripExist = nullptr, *btnOdpExist = nullptr, *btnVytvorPrilohu = nullptr;
  QPushButton *btnVymazPrilohu = nullptr, *btnOK = nullptr;

  // Shows the attachments of record npCS; false after a reported failure.
  bool Init(int npCS);

  void btnPripExistClick();
  void btnOdpExistClick();
  void btnVytvorPrilohuClick();
  void btnVymazPrilohuClick();
  void GridDblClick();
  // Creates a document from the file at sCesta (its content stored when bDB) and
  // links it to the record, in one transaction; false after a reported failure.
  bool VytvorPrilohu(const QString& sPopis, const QString& sCesta, bool bDB, const QString& sPoznamka);

private:
  void NacitajZoznam();
  // After a change: the list again, or the failure of the change.
  void ObnovZoznam();
  // The current document's number; raises when the list is empty.
  int AktualnaPriloha() const;
  // A question about the current document ("... prílohu "popis" <sSpojka> "refer" ?").
  bool Potvrd(const QString& sUvod, const QString& sSpojka) const;
  // Raises in a read-only session.
  static void KontrolaPrav();
  // Raises when a record other than nCS links the document.
  void KontrolaInychZaznamov(int nDokument) const;
  QString sRefer;
};
