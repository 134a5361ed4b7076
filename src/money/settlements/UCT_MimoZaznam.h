#pragma once
#include "money/settlements/UCT_VyrovnanieZaznam.h"

// An extraordinary collection document (class 42, typ "I": every line settles a
// receivable) or payment document (class 43, typ "U": every line settles a payable),
// wherever it is saved: what settles invoices without bank or cash, a write-off, a
// set-off against an account or an exchange-rate revaluation. The class tells the
// kind: one record class serves both forms.
//
// Beside what every settlement document does (TUCT_VyrovnanieZaznam), a line names
// a contra account, directly (ucet with utvar and okruh) or through a posting
// template, or none: then it is an exchange gain or loss on its invoice.
class TUCT_MimoZaznam : public TUCT_VyrovnanieZaznam {
public:
  static constexpr int nTriedaInkasa = 42, nTriedaUhrady = 43;
  static constexpr int nZlozkaInkasa = 43, nZlozkaUhrady = 44;

  // nTrieda: the document's class; a record made for a class learns it before Vytvor.
  explicit TUCT_MimoZaznam(int nTrieda = nTriedaInkasa);

  // What the record, the forms, the overviews and the posting read of a document.
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // A collection document; else a payment document.
  bool Inkaso() const { return nCislo_triedy != nTriedaUhrady; }
  // "I" for a collection document, "U" for a payment document: the header's typ and
  // the operation of every line's payment record.
  QString Operacia() const { return Inkaso() ? QStringLiteral("I") : QStringLiteral("U"); }

protected:
  QString OperaciaRiadku() override { return Operacia(); }
  QString ChybaPrepoctu() const override;
  bool FAfterReset() override;
  // A document deleted by code goes as one deleted through its overview: with the
  // payment records of its lines.
  bool FBeforeDeleteInTrans(int nCislo) override;

private:
  // What document nDoklad left in the payment register goes: the payment records of
  // all its lines, in line order; false after a reported failure (the caller's
  // transaction rolls back).
  static bool VymazUhrady(int nDoklad);
};
