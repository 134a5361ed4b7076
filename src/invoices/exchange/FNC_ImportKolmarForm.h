#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;
class TSYS_ButtonEdit;
class TSYS_DBRadioGroup;
struct TSYS_ComboColumn;

// What the dialogs share that take opening data over from a client kept in the
// older generation of the program: an explanatory text, the client's folder there
// (ADRESAR, "Adresár klienta:", picked on its button) and, for the books that both
// older programs kept, which of them kept the client (PROGRAM, "1" or "2"). With
// the choice of program the dialog opens only in the client's first year and
// offers only the program of the client's kind of books. No import runs from it:
// the dialogs stay for the function rows that name them.
class TFNC_ImportKolmarForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  bool FInit(const QList<int>& aSubjekty) override;
  // Asks for the folder, starting at the one typed; a cancelled question keeps it.
  void DBAdresarPick();

  QLabel* lblText = nullptr;
  TSYS_ButtonEdit* DBAdresar = nullptr;
  TSYS_DBRadioGroup* rgProgram = nullptr; // null without the choice of program

protected:
  // sCaption the window's title, aText the lines of the explanation, pProgramy the
  // two programs to choose from (kept by the caller; null for no choice).
  TFNC_ImportKolmarForm(const char* sObjectName, const QString& sCaption, const QStringList& aText,
                        const TSYS_ComboColumn* pProgramy);
  // The explanation of an import of sCo ("neuhradených záväzkov") from sProgram.
  static QStringList Vysvetlenie(const QString& sCo, const QString& sProgram);
  // The two older programs, "1" single entry and "2" the rest, their captions
  // beginning "Import" (bVelke) or "import".
  static const TSYS_ComboColumn& Programy(bool bVelke);

  // The choice of program offered in the client's first year only; a dialog whose
  // import does not depend on the year clears it.
  bool bLenRokPocStavu = true;
};
