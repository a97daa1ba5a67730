#pragma once

#include <sys/resource.h>

#include <QDir>
#include <QSet>
#include <QVariantMap>

#include "platform/PlatformServices.h"
#include "platform/desktop/DesktopApps.h"
#include "platform/desktop/JsonSaveStore.h"
#include "platform/desktop/leaderboards/EmbeddedLeaderboards.h"
#include "platform/desktop/standins/LocalConsent.h"
#include "platform/desktop/standins/StandInAds.h"

/// Lowers a limit of the process for as long as it lives, so that the system itself refuses what goes beyond.
class ProcessLimit {
public:
    using Resource = decltype(RLIMIT_NOFILE);

    ProcessLimit(Resource resource, rlim_t limit) : resource(resource) {
        getrlimit(resource, &before);
        const rlimit lowered{limit, before.rlim_max};
        setrlimit(resource, &lowered);
    }
    ~ProcessLimit() { setrlimit(resource, &before); }
    Q_DISABLE_COPY_MOVE(ProcessLimit)

private:
    Resource resource;
    rlimit before{};
};

/// Lets the process open no new file, as when it has used up its file handles.
struct FullFileTable : ProcessLimit {
    FullFileTable() : ProcessLimit(RLIMIT_NOFILE, 0) {}
};

/// The real store, which counts the files that it writes and can be told to fail them, all or just one, and
/// to fail the reads of files as they would fail for real.
struct FlakySaveStore : JsonSaveStore {
    using JsonSaveStore::JsonSaveStore;

    QByteArray ReadBytes(const QString& path) override {
        const bool fails = failReads || std::ranges::any_of(failingReads, [&](const QString& file) {
                               return path.endsWith('/' + file);
                           });
        if (!fails) return JsonSaveStore::ReadBytes(path);
        const FullFileTable full;
        return JsonSaveStore::ReadBytes(path);
    }

    void WriteBytes(const QString& path, const QByteArray& content) override {
        ++writes;
        if (isReadOnly) throw SavePermissionError(path + ": the folder is read-only");
        if (failWrites || writes == failingWrite) throw SaveIoError(path + ": the disk is full");
        JsonSaveStore::WriteBytes(path, content);
    }

    int writes = 0;
    bool failWrites = false;
    /// Counted from 1, as `writes` counts.
    int failingWrite = 0;
    bool isReadOnly = false;
    /// Whether every read fails, or only those of these files, by their path in the data folder.
    bool failReads = false;
    QStringList failingReads;
};

/// Answers each address from a table, and 404 for the rest.
struct FakeHttp : IHttpClient {
    bool IsNetworkReachable() override { return isReachable; }

    void Send(const HttpRequest& request, QObject* owner, OnReply onReply) override {
        const HttpReply reply = replies.value(request.url, {.status = 404, .error = "Not found"});
        QMetaObject::invokeMethod(owner, std::bind_front(onReply, reply), Qt::QueuedConnection);
    }

    bool isReachable = true;
    QMap<QUrl, HttpReply> replies;
};

struct FakeAnalytics : IAnalyticsSink {
    void CheckDependencies(QObject*, std::function<void(const QString&)> onChecked) override {
        onChecked(problem);
    }
    void SetConsent(AnalyticsConsent kind, bool granted) override { consents[kind] = granted; }
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void ReportFatalError(const QString& message) override { fatalErrors.append(message); }

    void LogEvent(const QString& name, const QList<AnalyticsParameter>& parameters) override {
        QVariantMap values;
        for (const AnalyticsParameter& each : parameters)
            values[each.name] = QVariant::fromStdVariant(each.value);
        events[name].append(values);
    }

    QString problem;
    QMap<AnalyticsConsent, bool> consents;
    bool isCollecting = false;
    QStringList fatalErrors;
    /// By event name, the parameters of each time that it was sent.
    QMap<QString, QList<QVariantMap>> events;
};

/// A consent form that the phone cannot show.
struct UnshowableForm : IConsentForm {
    void Show(Requester<> requester) override { requester.Fail("no window to show it in"); }
};

/// The desktop's consent module, which can be moved to where consent is required, and made to fail.
struct FakeConsent : LocalConsent {
    void Update(const ConsentRequest&, Requester<> requester) override {
        LocalConsent::Update({.debugGeography = geography}, requester);
    }

    void LoadForm(Requester<ConsentFormPtr> requester) override {
        if (failsToLoad) return requester.Fail("offline");
        if (formsFailToShow) return requester.Succeed(std::make_shared<UnshowableForm>());
        LocalConsent::LoadForm(requester);
    }

    DebugGeography geography = DebugGeography::Disabled;
    bool failsToLoad = false;
    bool formsFailToShow = false;
};

/// A stand-in ad that can expire, as a network's ad does when it waits too long to be shown.
struct ExpiringAd : IRewardedAd {
    explicit ExpiringAd(RewardedAdPtr ad) : ad(std::move(ad)) {}

    bool CanShow() const override { return !hasExpired && ad->CanShow(); }
    void Show(Requester<bool> requester) override { ad->Show(requester); }

    RewardedAdPtr ad;
    bool hasExpired = false;
};

/// The desktop's stand-in ads, which can be made to fail.
struct FakeAds : StandInAds {
    void Start(const AdNetworkSettings& settings, Requester<AdapterStates> requester) override {
        failsToStart ? requester.Fail("no SDK") : StandInAds::Start(settings, requester);
    }

    void LoadRewardedAd(const QString& unitId, Requester<RewardedAdPtr> requester) override {
        loads.append(unitId);
        if (!hasAds) return;
        StandInAds::LoadRewardedAd(unitId, requester.Then<RewardedAdPtr>([this, requester](const auto& ad) {
            requester.Succeed(handedOut.emplace_back(std::make_shared<ExpiringAd>(ad)));
        }));
    }

    /// Every ad loaded so far can no longer be shown.
    void ExpireLoadedAds() {
        for (const auto& ad : handedOut) ad->hasExpired = true;
    }

    bool failsToStart = false;
    bool hasAds = true;
    QStringList loads;
    QList<std::shared_ptr<ExpiringAd>> handedOut;
};

/// Shares through the desktop's own sheet, but opens nothing.
struct FakeApps : DesktopApps {
    void OpenUrl(const QUrl& url, Requester<> requester) override {
        opened.append(url.toString(QUrl::FullyEncoded));
        if (hasOpener) return requester.Succeed();
        requester.Fail("Nothing opens it");
    }
    bool CanComposeMail() const override { return hasMailComposer; }

    void ComposeMail(const Mail& mail, QObject*, OnClosed onClosed) override {
        mails.append(mail);
        onClosed("Cancelled");
    }

    bool hasMailComposer = false;
    bool hasOpener = true;
    QStringList opened;
    QList<Mail> mails;
};

struct FakeAudio : IAudioOutput {
    void Load(const QUrl& clip, double) override {
        if (!QFile::exists(':' + clip.path()))
            throw std::runtime_error("No clip " + clip.path().toStdString());
    }
    void Play(const QUrl& clip) override { played.append(QFileInfo(clip.path()).baseName()); }
    void Stop(const QUrl& clip) override { stopped.append(QFileInfo(clip.path()).baseName()); }
    void SetMixerVolume(double decibels) override { mixerVolume = decibels; }

    QStringList played;
    QStringList stopped;
    double mixerVolume = 0;
};

struct FakeHandset : IHandset {
    DeviceDescription Describe() const override { return {"Test phone", "Test OS", 512, "abc"}; }
    void PlayEmphasis(double, double) override { ++vibrations; }
    void KeepScreenAwake(bool awake) override { isScreenKeptAwake = awake; }
    void RequestStoreReview() override { ++storeReviews; }

    int vibrations = 0;
    int storeReviews = 0;
    bool isScreenKeptAwake = false;
};

/// A phone's notifications: what is scheduled under each id, and the answer that the player would give.
struct FakeNotifications : INotifications {
    NotificationPermission Permission() const override { return permission; }

    void RequestPermission(QObject* owner, std::function<void()> onAnswered) override {
        ++requests;
        if (permission != NotificationPermission::NotRequested) return;
        permission = NotificationPermission::Pending;
        QMetaObject::invokeMethod(
            owner,
            [this, onAnswered] {
                permission = answer;
                onAnswered();
            },
            Qt::QueuedConnection);
    }

    bool HasChannel(const QString& id) const override { return channels.contains(id); }
    void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }

    bool IsScheduled(int id) const override { return scheduled.contains(id); }
    void Send(int id, const LocalNotification& notification) override { scheduled[id] = notification; }
    void Update(int id, const LocalNotification& notification) override { scheduled[id] = notification; }
    void Cancel(int id) override { scheduled.remove(id); }
    void CancelAll() override { scheduled.clear(); }

    QString OpeningIntentData() const override { return openedWith; }

    /// Scheduled, sorted by fire time.
    QList<LocalNotification> ByTime() const {
        QList<LocalNotification> all = scheduled.values();
        std::ranges::sort(all, {}, &LocalNotification::fireTime);
        return all;
    }

    NotificationPermission permission = NotificationPermission::NotRequested;
    NotificationPermission answer = NotificationPermission::Allowed;
    int requests = 0;
    QSet<QString> channels;
    QMap<int, LocalNotification> scheduled;
    QString openedWith;
};

/// Real files in a folder of the test's, and fakes for everything else.
struct FakeServices : PlatformServices {
    explicit FakeServices(const QDir& folder) : store(Install<FlakySaveStore>(saves, folder)) {
        Install<EmbeddedLeaderboards>(leaderboards, folder);
    }

    template <class Fake, class Interface, class... Args>
    static Fake& Install(std::unique_ptr<Interface>& service, const Args&... args) {
        service = std::make_unique<Fake>(args...);
        return static_cast<Fake&>(*service);
    }

    FlakySaveStore& store;
    FakeHttp& web = Install<FakeHttp>(http);
    FakeAnalytics& reports = Install<FakeAnalytics>(analytics);
    FakeConsent& consentModule = Install<FakeConsent>(consent);
    FakeAds& adNetwork = Install<FakeAds>(ads);
    FakeApps& apps = Install<FakeApps>(otherApps);
    FakeAudio& speaker = Install<FakeAudio>(audio);
    FakeHandset& phone = Install<FakeHandset>(handset);
    FakeNotifications& reminders = Install<FakeNotifications>(notifications);
};
