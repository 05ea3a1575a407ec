#include <QTest>
class ProfileManagerTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(ProfileManagerTest)
#include "profile_manager_test.moc"
