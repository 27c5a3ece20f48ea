#include "platform/appcast/UpdateCheck.h"

#include <fstream>

#include "tests/platform/appcast/FeedFixture.h"

namespace orlamo::appcast {
namespace {

using std::chrono::milliseconds;
using enum Outcome;

#ifdef __SANITIZE_ADDRESS__  // keeps memory that was given back
constexpr qint64 mostGrowth = 64 << 20;
#else
constexpr qint64 mostGrowth = 16 << 20;
#endif

class UpdateCheckTest : public FeedFixture {
protected:
    /// Checks as version 1.2.0; an outcome that does not come within five seconds fails the test.
    CheckResult check(const QUrl& feed) {
        UpdateCheck check({Transport::httpsOrLoopback, limits}, "1.2.0", {});
        std::optional<CheckResult> result;
        check.start(feed, [&](const CheckResult& found) { result = found; });
        turnEventLoopUntil([&] { return result.has_value(); });
        return result.value_or(CheckResult{});
    }

    Limits limits;
};

/// In bytes; see proc(5).
qint64 memory(const std::string& what) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(what)) return std::stoll(line.substr(what.size())) * 1024;
    }
    return 0;
}

TEST_F(UpdateCheckTest, EveryAnswerOfAServerHasItsOutcome) {
    const QByteArray entities =
        "<!DOCTYPE rss [<!ENTITY a \"lol\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><rss><channel><title>&c;</title></channel></rss>";
    QByteArray attributes = "<rss ";
    for (int number = 0; attributes.size() < 900'000; ++number) attributes += "a" + QByteArray::number(number) + "='' ";
    const QByteArray zeros(16 << 10, '\0');
    const QByteArray good = httpAnswer(feed({item("1.3.0")}));
    const struct {
        const char* name;
        FeedServer::Answer answer;
        Outcome outcome;
    } cases[]{
        {"newer", says(good), newVersion},
        {"same", says(httpAnswer(feed({item("1.2")}))), upToDate},
        {"older", says(httpAnswer(feed({item("1.1.9"), item("1.2.0-rc1")}))), upToDate},
        {"nothing", says(httpAnswer(feed({}))), upToDate},
        {"a channel that is not allowed", says(httpAnswer(feed({item("1.4.0", "beta")}))), upToDate},
        {"no versions", says(httpAnswer(feed({item("soon"), item("")}))), upToDate},
        {"404", says(httpAnswer(feed({item("1.3.0")}), "404 Not Found")), refused},
        {"401", says(httpAnswer("", "401 Unauthorized", "WWW-Authenticate: Basic realm=\"x\"\r\n")), refused},
        {"204", says(httpAnswer("", "204 No Content")), refused},
        {"loop", says(httpAnswer("", "302 Found", "Location: /again\r\n")), tooManyRedirects},
        {"redirect to a file", says(httpAnswer("", "302 Found", "Location: file:///etc/passwd\r\n")), insecureRedirect},
        {"redirect to http elsewhere", says(httpAnswer("", "301 Moved", "Location: http://example.org/\r\n")),
         insecureRedirect},
        {"zeros", saysWithoutEnd("HTTP/1.1 200 OK\r\n\r\n", zeros), tooLarge},
        {"announced zeros", saysWithoutEnd("HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\n", zeros), tooLarge},
        {"chunked zeros",
         saysWithoutEnd("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "4000\r\n" + zeros + "\r\n"),
         tooLarge},
        {"header without end", saysWithoutEnd("HTTP/1.1 200 OK\r\n", "X-A: " + QByteArray(8000, 'a') + "\r\n"),
         tooLarge},
        {"compressed",
         says(httpAnswer(qCompress(QByteArray(1 << 24, ' ')).mid(4), "200 OK", "Content-Encoding: gzip\r\n")),
         unreadable},
        {"entity bomb", says(httpAnswer(entities)), unreadable},
        {"harmless document type", says(httpAnswer("<!DOCTYPE rss>" + feed({}))), unreadable},
        {"nested", says(httpAnswer("<rss>" + QByteArray("<a>").repeated(100'000))), unreadable},
        {"attributes", says(httpAnswer(attributes + "/>")), unreadable},
        {"attributes behind a quoted bracket", says(httpAnswer("<rss q='>' " + attributes.mid(5) + "/>")), unreadable},
        {"elements", says(httpAnswer("<rss>" + QByteArray("<a/>").repeated(200'000) + "</rss>")), unreadable},
        {"items", says(httpAnswer(feed(QList<QByteArray>(501, item("1.3.0"))))), unreadable},
        {"truncated", says(good.chopped(40)), unreachable},
        {"half a document", says(httpAnswer(feed({item("1.3.0")}).chopped(20))), unreadable},
        {"garbage", says(httpAnswer("\xff\xfe\x00 garbage")), unreadable},
        {"a page", says(httpAnswer("<html><body/></html>")), unreadable},
        {"empty", says(httpAnswer("")), unreadable},
        {"negative length", says("HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n"), unreachable},
        {"two lengths", says(httpAnswer("a", "200 OK", "Content-Length: 0\r\n")), unreachable},
        {"huge length", says("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n"), unreachable},
        {"unknown framing", says(httpAnswer("", "200 OK", "Transfer-Encoding: gzip, chunked\r\n")), unreachable},
        {"chunk of nonsense", says("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n-5\r\n"), unreachable},
        {"interim answers without end", saysWithoutEnd("", "HTTP/1.1 100 Continue\r\n\r\n"), tooLarge},
        {"not http", says("SSH-2.0-server\r\n\r\n"), unreachable},
        {"hangs up", says(""), unreachable},
    };
    for (const auto& [name, answer, outcome] : cases) {
        const FeedServer server(Speaks::http, answer);
        std::ofstream("/proc/self/clear_refs") << 5;  // the peak starts anew
        const qint64 before = memory("VmRSS:");
        EXPECT_EQ(check(server.url()).outcome, outcome) << name;
        EXPECT_LE(memory("VmHWM:") - before, mostGrowth) << name;
    }
}

TEST_F(UpdateCheckTest, TimeLimitsEndASilentOrDrowsyServer) {
    const auto silence = [](QTcpSocket&, const QByteArray&) {};
    const FeedServer silent(Speaks::http, silence);
    limits.total = milliseconds(50);
    EXPECT_EQ(check(silent.url()).outcome, timedOut);
    // A byte now and then does not extend the total.
    const FeedServer drowsy(Speaks::http, [](QTcpSocket& socket, const QByteArray&) {
        auto* const timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write(" "); });
        socket.write("HTTP/1.1 200 OK\r\n\r\n");
        timer->start(5);
    });
    EXPECT_EQ(check(drowsy.url()).outcome, timedOut);
    // One that never finishes the handshake has not connected.
    QUrl secure = silent.url();
    secure.setScheme("https");
    limits.connecting = milliseconds(50);
    limits.total = milliseconds(60'000);
    EXPECT_EQ(check(secure).outcome, timedOut);
}

TEST_F(UpdateCheckTest, OnlyACertificateOfThatNameIsEnough) {
    const FeedServer server(Speaks::https, says(httpAnswer(feed({item("1.3.0")}))));
    EXPECT_EQ(check(server.url()).outcome, newVersion);
    QUrl otherName = server.url();
    otherName.setHost("localhost");
    EXPECT_EQ(check(otherName).outcome, untrusted);
    EXPECT_EQ(log.lines.size(), 1U);
}

// The limit holds to the byte, however the body is framed, and what is within it arrives whole.
TEST_F(UpdateCheckTest, AFeedMayHaveOneMebibyte) {
    const QByteArray all = feed({item("1.3.0")});
    const QByteArray largest = all + QByteArray((1 << 20) - all.size(), '\n');
    const auto chunks = [](const QByteArray& body) {
        QByteArray answer = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (qsizetype at = 0; at < body.size(); at += 10'000) {
            const QByteArray chunk = body.mid(at, 10'000);
            answer += QByteArray::number(chunk.size(), 16) + ";x=y\r\n" + chunk + "\r\n";
        }
        return answer + "0\r\n\r\n";
    };
    const auto untilEnd = [](const QByteArray& body) { return "HTTP/1.0 200 OK\r\n\r\n" + body; };
    const auto interim = [](const QByteArray& body) { return "HTTP/1.1 103 Early Hints\r\n\r\n" + httpAnswer(body); };
    for (const auto& framed : std::vector<std::function<QByteArray(const QByteArray&)>>{interim, chunks, untilEnd}) {
        for (const Speaks speaks : {Speaks::http, Speaks::https}) {
            EXPECT_EQ(check(FeedServer(speaks, says(framed(largest))).url()).outcome, newVersion);
            EXPECT_EQ(check(FeedServer(speaks, says(framed(largest + '\n'))).url()).outcome, tooLarge);
        }
    }
}

TEST_F(UpdateCheckTest, RedirectsAreFollowedThreeTimesAndNeverToHttp) {
    const auto countdown = [](QTcpSocket& socket, const QByteArray& request) {
        const int left = request.mid(5, 1).toInt();
        const QByteArray location = "Location: /" + QByteArray::number(left - 1) + "\r\n";
        says(left == 0 ? httpAnswer(feed({item("1.3.0")})) : httpAnswer("", "302 Found", location))(socket, request);
    };
    const FeedServer counting(Speaks::https, countdown);
    EXPECT_EQ(check(counting.url("/3")).outcome, newVersion);
    EXPECT_EQ(check(counting.url("/4")).outcome, tooManyRedirects);
    const QByteArray plain = "Location: " + FeedServer(Speaks::http, {}).url().toEncoded() + "\r\n";
    const FeedServer downgrading(Speaks::https, says(httpAnswer("", "307 Temporary Redirect", plain)));
    EXPECT_EQ(check(downgrading.url()).outcome, insecureRedirect);
}

TEST_F(UpdateCheckTest, AddressesThatAreNotHttpsAreNotFetched) {
    for (const char* const address : {"http://example.org/feed", "file:///etc/passwd", "ftp://127.0.0.1/", "feed", "",
                                      "https://", "https://user:word@127.0.0.1/", "http://127.0.0.1.example.org/"}) {
        EXPECT_EQ(check(QUrl(address)).outcome, badFeedAddress) << address;
    }
}

TEST_F(UpdateCheckTest, ARequestSaysNoMoreThanItMust) {
    const FeedServer server(Speaks::http, says(httpAnswer(feed({}), "200 OK", "Set-Cookie: a=b\r\n")));
    check(server.url());
    check(server.url());
    ASSERT_EQ(server.requests.size(), 2);
    for (const QByteArray& request : server.requests) {
        EXPECT_TRUE(request.contains("\r\nUser-Agent: Orlamo/1.2.0\r\n")) << request.toStdString();
        EXPECT_TRUE(request.contains("\r\nAccept-Encoding: identity\r\n"));
        EXPECT_FALSE(request.contains("Cookie") || request.contains("Referer"));
    }
}

}  // namespace
}  // namespace orlamo::appcast
