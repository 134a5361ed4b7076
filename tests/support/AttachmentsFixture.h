#pragma once
#include "support/ClientSession.h"
#include "support/SampleModule.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/forms/SYS_PrilohyRoutines.h"
#include "system/ui/forms/SYS_SpravaDokumentov.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A working session on a client with the sample partners P00001 ... (year 2026
// open), a folder of source files, a temporary folder of its own (TMPDIR), the
// desktop opener replaced by a recorder and the record picker by a queue.
struct TAttachmentsClient {
  TClientSession session;
  QTemporaryDir sources;
  QTemporaryDir temp;
  QStringList aOpened;  // files handed to the desktop, in order
  QList<int> aPicks;    // the picker's next answers (empty: cancelled)

  explicit TAttachmentsClient(const QString& sDocumentIntoDB = QStringLiteral("0"));
  ~TAttachmentsClient();

  int Partner(int n); // record number of P0000n
  // A source file with the given bytes; its full path.
  QString Source(const QString& sName, const QByteArray& aData);
  // A source that is no regular file: a folder, or a named pipe nobody writes to
  // (reading it would block); its full path.
  QString SourceFolder(const QString& sName);
  QString SourceFifo(const QString& sName);
  // The attachment window of a record, initialised.
  std::unique_ptr<TSYS_SpravaDokumentov> Window(int nCS);
  QVariant Owner(const QString& sSql);
  // Rows of ksz.subjekty in folder 57 / ksz.dokumenty / ksz.dokumenty_pripojene.
  QString Counts();
  QStringList Messages() const;
  QString LastMessage() const;
  // Files of the temporary folder.
  QStringList TempFiles() const;

private:
  QByteArray sOldTmp;
  QString sOldDocumentIntoDB;
  TSYS_DocumentOpener fOldOpener;
  TSYS_PickSubjekt fOldPick;
};
