#include "Recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <atomic>

namespace vireska {

namespace {

const QString kSuffix = QStringLiteral(".recovery");
constexpr int kFormat = 1;

QString LockPath(const QString& file) {
    return file + QStringLiteral(".lock");
}

// A lock that is taken only when nobody holds it or its holder no longer
// runs; however old a live holder's lock, it stays theirs.
std::unique_ptr<QLockFile> TakeLock(const QString& file) {
    auto lock = std::make_unique<QLockFile>(LockPath(file));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return nullptr;
    return lock;
}

// A name no other window takes: the process, the moment and a counter.
QString UniqueName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("vireska-%1-%2-%3%4")
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(counter++)
        .arg(kSuffix);
}

bool ReadRecovered(const QString& file, RecoveredText& into) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) return false;
    const QJsonObject object = QJsonDocument::fromJson(input.readAll()).object();
    if (object.value(QStringLiteral("format")).toInt() != kFormat) return false;
    into.file = file;
    into.documentPath = object.value(QStringLiteral("document")).toString();
    into.written = QDateTime::fromString(object.value(QStringLiteral("written")).toString(),
                                         Qt::ISODateWithMs);
    into.text = object.value(QStringLiteral("text")).toString();
    return !into.documentPath.isEmpty();
}

}  // namespace

RecoveryFile::RecoveryFile(QString folder) : folder_(std::move(folder)) {}

RecoveryFile::~RecoveryFile() = default;

QString RecoveryFile::DefaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recovery"));
}

// The lock comes before the file, so no other window ever sees the file
// without its holder.
bool RecoveryFile::Lock() {
    if (lock_) return true;
    if (!QDir().mkpath(folder_)) return false;
    for (int attempt = 0; attempt < 5 && !lock_; ++attempt) {
        const QString candidate = QDir(folder_).filePath(UniqueName());
        if (QFile::exists(candidate)) continue;
        lock_ = TakeLock(candidate);
        if (lock_) path_ = candidate;
    }
    return lock_ != nullptr;
}

bool RecoveryFile::Write(const QString& documentPath, const QString& text) {
    if (written_ && text == lastWritten_ && documentPath == lastDocument_ && Exists()) return true;
    if (!Lock()) return false;
    QJsonObject object;
    object.insert(QStringLiteral("format"), kFormat);
    object.insert(QStringLiteral("document"), documentPath);
    object.insert(QStringLiteral("written"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    object.insert(QStringLiteral("text"), text);
    QSaveFile output(path_);
    if (!output.open(QIODevice::WriteOnly)) return false;
    output.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!output.commit()) return false;
    lastWritten_ = text;
    lastDocument_ = documentPath;
    written_ = true;
    return true;
}

void RecoveryFile::Remove() {
    if (!path_.isEmpty()) QFile::remove(path_);
    written_ = false;
    lastWritten_.clear();
    lock_.reset();  // unlocks and removes the lock file
    path_.clear();
}

bool RecoveryFile::Exists() const {
    return !path_.isEmpty() && QFile::exists(path_);
}

// A file whose lock cannot be taken belongs to a running window. A file
// that cannot be read is dropped: it holds nothing to offer.
std::vector<RecoveredText> RecoveryFile::Orphans(const QString& folder) {
    std::vector<RecoveredText> found;
    const QDir directory(folder);
    const QStringList names =
        directory.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString file = directory.filePath(name);
        std::unique_ptr<QLockFile> lock = TakeLock(file);
        if (!lock) continue;
        RecoveredText entry;
        if (!ReadRecovered(file, entry)) {
            QFile::remove(file);
            continue;
        }
        entry.lock = std::move(lock);
        found.push_back(std::move(entry));
    }
    std::sort(found.begin(), found.end(), [](const RecoveredText& a, const RecoveredText& b) {
        return a.written > b.written;
    });
    return found;
}

void RecoveryFile::Discard(RecoveredText& orphan) {
    QFile::remove(orphan.file);
    orphan.lock.reset();
}

}  // namespace vireska
