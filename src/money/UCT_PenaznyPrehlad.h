#pragma once
#include "system/data/SYS_ZaznamPopis.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of bank statements and cash documents. A document is deleted with
// what its lines left in the registers: their advance, VAT and payment records go,
// and what an S or T line drew goes back to its advance. Refused, before anything is
// touched, while the document's VAT record lies in a closed VAT period, while it is
// posted, and while an advance one of its lines made has been drawn from or has a
// tax document.
class TUCT_PenaznyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  // The document's header and lines as its record reads them, and the failures of
  // a delete: %1 is the document's code.
  struct TTabulky {
    TSYS_ZaznamPopis popis, popisRiadkov;
    QString sChyba;          // "Chyba pri vymazaní … č. %1 !"
    QString sChybaPoloziek;  // "Vymazanie položiek … č. %1 nebolo úspešné !"
  };
  explicit TUCT_PenaznyPrehlad(TTabulky tabulky);

protected:
  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  TTabulky tabulky;
  bool ChybaVymazania(int nCislo, const QString& sPricina) const;
};
