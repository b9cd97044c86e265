// Every test of the window gets user folders of its own: the settings and
// the data folder (recovery files) live in a temporary folder that is gone
// when the test ends, so no test reads what another left and none touches
// the real user's files.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace {

class TemporaryUserFolders : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        const QString config = folder_->filePath(QStringLiteral("config"));
        const QString data = folder_->filePath(QStringLiteral("data"));
        QDir().mkpath(config);
        QDir().mkpath(data);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TemporaryUserFolders);
    return true;
}();

}  // namespace
