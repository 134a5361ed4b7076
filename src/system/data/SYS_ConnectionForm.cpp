/*
 * Nests transactions by counting, looks up the user's number and runs scripts batch by batch.
 * Inner Begin and End calls only move the counter; the outermost pair opens the transaction and
 * then commits it, or rolls it back when SYS_Error holds a failure. One counter serves whichever
 * connection is passed, so nested calls must pass the same one.
 */
#include "system/data/SYS_ConnectionForm.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_NumberRoutines.h"
#include "system/data/SYS_Script.h"

#include <QFile>

TSYS_ConnectionForm* SYS_ConnectionForm = nullptr;

TSYS_ConnectionForm::TSYS_ConnectionForm() : nTranCount(0) {}

bool TSYS_ConnectionForm::Begin(TSYS_Connection& c) {
  if (nTranCount == 0) {
    SYS_Error->Reset();
    // When this raises, the counter is still 0, so no End is owed.
    c.Begin();
  }
  ++nTranCount;
  return true;
}

// The counter returns to 0 at the outermost end even when COMMIT or ROLLBACK
// raises; the exception then reaches the caller.
bool TSYS_ConnectionForm::End(TSYS_Connection& c) {
  if (nTranCount == 0)
    return true;
  if (nTranCount > 1) {
    --nTranCount;
    return true;
  }
  nTranCount = 0;
  if (SYS_Error->Failed()) {
    c.Rollback();
    return false;
  }
  c.Commit();
  return true;
}

int TSYS_ConnectionForm::FGetUzivatel() {
  try {
    // Without a matching row Value gives an invalid QVariant, which toInt turns into 0, the same
    // answer as a failed query.
    return SQLConnect
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.uzivatelia WHERE login_sql = :login"),
               {{QStringLiteral("login"), SYS_Global->sUserLogin}})
        .toInt();
  } catch (const EKolmar&) {
    return 0;
  }
}

void TSYS_ConnectionForm::FRunScript(const QString& sFileName, TSYS_Connection& pExec) {
  QFile f(sFileName);
  if (!f.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Súbor \"%1\" sa nedá otvoriť !").arg(sFileName));
  FRunScriptText(QString::fromUtf8(f.readAll()), pExec);
}

void TSYS_ConnectionForm::FRunScriptText(const QString& sScript, TSYS_Connection& pExec) {
  const TScriptBatches script = TScriptBatches::Split(sScript);
  const double nBatches = script.nGoLines + 1;
  SYS_Global->BeginProgress(100);
  try {
    for (qsizetype k = 0; k < script.aBatches.size(); ++k) {
      // With three GO lines nBatches is 4, so the first batch shows 25 and the second 50.
      SYS_Global->SetPosition(int(RoundHalfUp(100.0 / nBatches * double(k + 1))));
      pExec.ExecScript(script.aBatches[k]);
    }
  } catch (...) {
    SYS_Global->EndProgress();
    throw;
  }
  SYS_Global->EndProgress();
}
