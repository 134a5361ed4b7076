#pragma once
#include "system/data/connection/SYS_Result.h"

#include <QByteArray>
#include <QString>
#include <functional>

// Rows read under their lock in the transaction in progress, kept by what was read
// (sKluc) for the other values a save asks for: a document's lines ask for the same
// parameter or rate each, and get it without another trip. They are kept until the
// session writes their table (sTabulka, as statements name it, without the schema)
// or the transaction ends; a read outside a transaction, or in a read-only session,
// which takes no locks, is not kept. Meant for tables that no trigger or function of
// another table writes. fCitaj reads the rows, locked by ZamokCitania.
// With bPreBeh, rows of a code list a run posts by, kept for the run (TSYS_CitanieBehu).
TSYS_Result Precitane(const QString& sKluc, const QByteArray& sTabulka, const std::function<TSYS_Result()>& fCitaj,
                      bool bPreBeh = false);

// Rows Precitane keeps under sKluc (of table sTabulka) that its next call returns
// without reading them.
bool JePrecitane(const QString& sKluc, const QByteArray& sTabulka);

// While one lives on the session's thread, the rows Precitane keeps for a run outlive
// the transaction they were read in, until the session writes their table: a run of
// many documents, each in its own transaction, reads the code lists it posts by
// (templates, VAT codes) once, as it takes them not to change while it runs.
class TSYS_CitanieBehu {
public:
  TSYS_CitanieBehu();
  ~TSYS_CitanieBehu();
  TSYS_CitanieBehu(const TSYS_CitanieBehu&) = delete;
  TSYS_CitanieBehu& operator=(const TSYS_CitanieBehu&) = delete;
};

// The lock a reader of such rows takes against a writer's change until its
// transaction ends (" FOR SHARE"); none in a read-only session, which may not lock
// rows (the lock needs UPDATE).
QString ZamokCitania();
