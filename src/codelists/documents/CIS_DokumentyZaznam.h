#pragma once
#include "system/data/records/SYS_Zaznam.h"

#include <QByteArray>

// An attached document (class 55), wherever it is saved: typed in its form, attached
// to a record in the attachment window, or stored into the database afterwards: its
// description, path and note and, when it is stored in the database ("A"), the
// file's whole content, read as the record is saved. A document once stored keeps
// its content.
class TCIS_DokumentyZaznam : public TSYS_Zaznam {
public:
  TCIS_DokumentyZaznam();

  // The document, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

  // The largest content a bytea column holds.
  static constexpr qint64 nMaxSubor = 1073741823;

protected:
  // Stored in the database or not, as the firm's setting says.
  bool FAfterReset() override;
  // The file must be a regular one; to be stored, it is read whole.
  bool FBeforeUpdate() override;
  bool FBeforeDeleteInTrans(int nCislo) override { return VymazPrepojenia(nCislo); }

private:
  // Takes document nCislo's links to records, in the transaction of its deletion;
  // false after a reported failure. Every deletion runs it, the overview's too.
  static bool VymazPrepojenia(int nCislo);
  // The whole file at sCesta, read in blocks of 1 MiB; raises EKolmar.
  static QByteArray NacitajSubor(const QString& sCesta);
};
