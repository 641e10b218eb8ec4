#include "simulator/SimMapServer.h"

#include <algorithm>

#include <sstream>

#include <map>

#include <fstream>

#include "qbx/DMD5.h"
#include "simulator/SimCredentials.h"
#include "simulator/SimOrg.h"
#include "simulator/SimPictureSender.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace tolvasim {

namespace {

std::string Decode(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i] == '+' ? ' ' : s[i];
        }
    }
    return out;
}

std::string Query(const std::string& target, const std::string& key)
{
    const size_t q = target.find('?');
    if (q == std::string::npos)
        return std::string();
    size_t at = q + 1;
    while (at <= target.size()) {
        size_t end = target.find('&', at);
        if (end == std::string::npos)
            end = target.size();
        const std::string pair = target.substr(at, end - at);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.substr(0, eq) == key)
            return Decode(pair.substr(eq + 1));
        at = end + 1;
    }
    return std::string();
}

std::string Http(const char* status, const std::string& type, const std::string& body)
{
    return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: " + type +
           "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Escaped(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The page's functions for the console's calls; icons are coloured by state.
const char* kScript = R"JS(
var colours = {1: '#2e9e44', 2: '#c0392b', 4: '#e67e22', 8: '#7f8c8d', 32: '#8e44ad'};
var calls = [];
function icon(id) { return document.getElementById('dev-' + id); }
function paint(id, colour) { var e = icon(id); if (e) e.setAttribute('fill', colour); }
function states(s) {
  var a = JSON.parse(s).array;
  for (var i = 0; i < a.length; ++i) paint(a[i].devId, colours[a[i].state] || '#34495e');
}
function devStateChange(s) { calls.push('devStateChange'); states(s); }
function NVRstateChange(s) { calls.push('NVRstateChange'); states(s); }
function alarmMessage(s) {
  calls.push('alarmMessage');
  var a = JSON.parse(s).array;
  for (var i = 0; i < a.length; ++i) paint(a[i].alarmId, a[i].alarmState == 2 ? '#2e9e44' : '#f1c40f');
}
function realGpsInfo(s) {
  calls.push('realGpsInfo');
  var g = JSON.parse(s).array[0];
  var e = icon(g.devId);
  if (e) { e.setAttribute('x', 20 + (Math.abs(g.mapX * 10) % 700)); e.setAttribute('y', 20 + (Math.abs(g.mapY * 10) % 400)); }
}
function devRightChange(s) { calls.push('devRightChange'); }
function devInfoChange(s) { calls.push('devInfoChange'); }
function downKeyHandle(k) { calls.push('downKeyHandle ' + k); }
function tvMatrixNotify(s) { calls.push('tvMatrixNotify'); }
function setDevToMapCenter(s) { calls.push('setDevToMapCenter'); }
function logOut(s) { calls.push('logOut'); }
function send(cmd, arg) { return window.webMap ? webMap.call(cmd, JSON.stringify(arg)) : -2; }
function firstChannel() { var c = document.querySelector('[data-type="2"]'); return c ? c.getAttribute('data-dev') : ''; }
function lockRecord() {
  send('OperatingRecordLock', {array: [{beginTime: '2026-12-29 08:00:00', endTime: '2026-12-29 09:00:00',
    nRecSrcType: 2, nOperatingType: 1, szReason: 'evidence', chanlList: firstChannel()}]});
}
function bindTv() { send('setChannelBindTV', {operateType: 1, array: [{channelId: firstChannel()}]}); }
var presetNext = 0, recordNext = 0, pictureNext = 0;
function day(h) {
  var d = new Date(), p = function (n) { return (n < 10 ? '0' : '') + n; };
  return d.getFullYear() + '-' + p(d.getMonth() + 1) + '-' + p(d.getDate()) + ' ' + h;
}
function openVideo(e) {
  var id = e.target.getAttribute('data-dev');
  if (e.target.getAttribute('data-type') != '2') return;
  if (recordNext) {
    var source = recordNext == 2 ? 2 : 3;
    recordNext = 0;
    send('openRecord', {array: [{beginTime: day('00:00:00'), endTime: day('23:59:59'), source: source, channelId: id,
      alarmType: 0, screenX: e.screenX, screenY: e.screenY, streamType: 0}]});
    return;
  }
  if (pictureNext) {
    pictureNext = 0;
    send('openPicture', {array: [{channelId: id, windowID: 0, screenX: e.screenX, screenY: e.screenY, dialogFlag: 0}]});
    return;
  }
  if (presetNext) send('runPreTask', {array: [{channelId: id, prePoint: presetNext, prePointName: 'Gate'}]});
  presetNext = 0;
  send('openVedio', {array: [{channelId: id, windowID: 0, screenX: e.screenX, screenY: e.screenY, dialogFlag: 0}]});
}
// The first twelve video channels (encoder unit 1) of the plan in one command.
function openTwelve(e) {
  var c = document.querySelectorAll('[data-type="2"]'), list = [];
  for (var i = 0; i < c.length && list.length < 12; ++i) {
    var id = c[i].getAttribute('data-dev');
    if (id.indexOf('$1$0$') > 0)
      list.push({channelId: id, windowID: 0, screenX: e.screenX, screenY: e.screenY, dialogFlag: 0});
  }
  send('openVedio', {array: list});
}
// Zoom and pan: the plan's view box, scaled about its centre or the wheel's
// point, moved by a drag (a drag's release opens nothing).
var view = null, home = null, drag = null, dragged = false;
function box() {
  if (!view) { var b = document.getElementById('plan').getAttribute('viewBox').split(' ').map(Number); view = b; home = b.slice(); }
  return view;
}
function show() { document.getElementById('plan').setAttribute('viewBox', view.join(' ')); }
function zoom(f, cx, cy) {
  var v = box(), w = v[2] / f, h = v[3] / f;
  if (w > home[2] * 4 || w < home[2] / 8) return;
  if (cx === undefined) { cx = v[0] + v[2] / 2; cy = v[1] + v[3] / 2; }
  v[0] = cx - (cx - v[0]) / f; v[1] = cy - (cy - v[1]) / f; v[2] = w; v[3] = h;
  show();
}
function fit() { box(); view = home.slice(); show(); }
function planPoint(e) {
  var svg = document.getElementById('plan'), r = svg.getBoundingClientRect(), v = box();
  return [v[0] + (e.clientX - r.left) * v[2] / r.width, v[1] + (e.clientY - r.top) * v[3] / r.height];
}
function wheel(e) {
  var d = e.deltaY !== undefined ? -e.deltaY : e.wheelDelta, p = planPoint(e);
  zoom(d > 0 ? 1.25 : 0.8, p[0], p[1]);
  e.preventDefault();
}
window.addEventListener('load', function () {
  var svg = document.getElementById('plan');
  svg.addEventListener('mousewheel', wheel);
  svg.addEventListener('wheel', wheel);
  svg.addEventListener('mousedown', function (e) { drag = [e.clientX, e.clientY]; dragged = false; });
  window.addEventListener('mousemove', function (e) {
    if (!drag) return;
    var dx = e.clientX - drag[0], dy = e.clientY - drag[1];
    if (!dragged && Math.abs(dx) + Math.abs(dy) < 5) return;
    var v = box(), r = svg.getBoundingClientRect();
    dragged = true;
    v[0] -= dx * v[2] / r.width; v[1] -= dy * v[3] / r.height;
    drag = [e.clientX, e.clientY];
    show();
  });
  window.addEventListener('mouseup', function () { drag = null; });
});
window.onload = function () {
  if (!window.webMap) return;
  document.addEventListener('click', function (e) {
    if (dragged) { dragged = false; return; }
    if (e.target.getAttribute && e.target.getAttribute('data-dev')) openVideo(e);
  });
  webMap.call('initComplete', '');
  var ids = document.querySelectorAll('[data-dev]'), list = [];
  for (var i = 0; i < ids.length; ++i)
    list.push({devId: ids[i].getAttribute('data-dev'), type: Number(ids[i].getAttribute('data-type'))});
  send('getDeviceState', {array: list});
};
)JS";

} // namespace

SimMapServer::~SimMapServer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

std::string SimMapServer::Digest(const std::string& user, const std::string& password)
{
    return qbx::DMD5::HexDigest(user + ":gmhfd:" + password);
}

int SimMapServer::Ensure(const SimCredentials& creds, SimOrg& org, const std::string& layoutFile, bool refuseLogins)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
        return m_socket.port();
    if (m_socket.Open() < 0)
        return -1;
    for (const SimCredentials::Account& a : creds.accounts())
        if (!refuseLogins)
            m_accounts.emplace_back(a.name, a.mapDigest);
    std::map<std::string, std::pair<int, int>> places;
    std::ifstream layout(layoutFile);
    for (std::string line; std::getline(layout, line);) {
        std::istringstream fields(line);
        std::string id;
        int x = -1, y = -1;
        if (line.empty() || line[0] == '#' || !(fields >> id >> x >> y) || x < 0 || y < 0 || x > 5000 || y > 5000)
            continue;
        places[id] = {x, y};
    }
    // The drawing under the icons (buildings, fences, gates): site_plan.svg beside the layout.
    const size_t slash = layoutFile.rfind('/');
    std::ifstream plan((slash == std::string::npos ? std::string() : layoutFile.substr(0, slash + 1)) + "site_plan.svg",
                       std::ios::binary);
    if (plan) {
        std::ostringstream text;
        text << plan.rdbuf();
        m_sitePlan = text.str();
        if (m_sitePlan.compare(0, 5, "<?xml") == 0)
            m_sitePlan.erase(0, m_sitePlan.find("?>") + 2);
    }
    for (const SimOrg::MapItem& item : org.mapItems()) {
        Icon icon{item.id, item.name, item.nodeType};
        auto at = places.find(item.id);
        if (at != places.end()) {
            icon.x = at->second.first;
            icon.y = at->second.second;
        }
        m_icons.push_back(icon);
    }
    m_thread = std::thread([this] { Run(); });
    return m_socket.port();
}

void SimMapServer::Run()
{
    while (!m_stop) {
        pollfd p{m_socket.fd(), POLLIN, 0};
        if (poll(&p, 1, 200) <= 0)
            continue;
        const int fd = accept(m_socket.fd(), nullptr, nullptr);
        if (fd >= 0)
            Serve(fd);
    }
}

void SimMapServer::Serve(int fd)
{
    std::string request;
    char buf[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 5000) <= 0)
            break;
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        request.append(buf, size_t(n));
    }
    const size_t sp1 = request.find(' ');
    const size_t sp2 = sp1 == std::string::npos ? sp1 : request.find(' ', sp1 + 1);
    const std::string answer = sp2 == std::string::npos ? Http("400 Bad Request", "text/plain", "bad request\n")
                                                        : Answer(request.substr(sp1 + 1, sp2 - sp1 - 1));
    size_t sent = 0;
    while (sent < answer.size()) {
        const ssize_t n = send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += size_t(n);
    }
    close(fd);
}

std::string SimMapServer::Answer(const std::string& target) const
{
    const std::string path = target.substr(0, target.find('?'));
    // The car pictures that entrance notices point to.
    static const char* const kPictures[] = {"/pic/car_red.jpg", "/pic/car_green.jpg", "/pic/car_blue.jpg"};
    for (int i = 0; i < 3; ++i)
        if (path == kPictures[i])
            return Http("200 OK", "image/jpeg", SimPictureSender::picture(i, 0));
    if (path != "/emap")
        return Http("404 Not Found", "text/plain", "not found\n");
    const std::string user = Query(target, "loginName");
    const std::string digest = Query(target, "loginPass");
    bool match = false;
    for (const auto& a : m_accounts)
        match = match || (a.first == user && a.second == digest);
    if (!match) {
        std::printf("map login refused for %s\n", user.c_str());
        std::fflush(stdout);
        return Http("403 Forbidden", "text/html; charset=utf-8", "<html><body>login refused</body></html>");
    }
    std::printf("map login of %s\n", user.c_str());
    std::fflush(stdout);
    return Http("200 OK", "text/html; charset=utf-8", Page());
}

namespace {

// Width in plan pixels of a text at font size 11 (wide characters count double).
int TextWidth(const std::string& text)
{
    int w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80)
            w += c == ' ' ? 4 : (c >= 'A' && c <= 'Z') || c == 'm' || c == 'w' ? 9 : 7;
        else if (c >= 0xC0)
            w += c >= 0xE0 ? 12 : 7;
    }
    return w;
}

// A name cut at spaces into lines of at most width pixels (a word longer stays whole).
std::vector<std::string> Lines(const std::string& name, int width)
{
    std::vector<std::string> lines;
    std::istringstream words(name);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

struct Box {
    int x, y, w, h;
    bool meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

} // namespace

std::string SimMapServer::Page() const
{
    const int kIconW = 40, kIconH = 26, kLine = 13, kLabelWidth = 104;
    struct Placed {
        const Icon* icon;
        int x, y;
    };
    std::vector<Placed> placed;
    int i = 0, bottom = 0;
    for (const Icon& d : m_icons)
        if (d.y >= 0)
            bottom = std::max(bottom, d.y + 60);
    const int rowsFrom = bottom > 0 ? bottom : 40;
    for (const Icon& d : m_icons) {
        const bool fixed = d.x >= 0;
        placed.push_back({&d, fixed ? d.x : 20 + (i % 10) * 100, fixed ? d.y : rowsFrom + (i / 10) * 60});
        if (fixed)
            bottom = std::max(bottom, d.y + 60);
        else
            ++i;
    }
    // Labels under their icons, moved down (then up) past icons and labels
    // already placed, so that no two overlap.
    std::vector<Box> taken;
    for (const Placed& p : placed)
        taken.push_back({p.x, p.y, kIconW, kIconH});
    std::string icons, labels;
    for (const Placed& p : placed) {
        const std::vector<std::string> lines = Lines(p.icon->name, kLabelWidth);
        int w = 0;
        for (const std::string& l : lines)
            w = std::max(w, TextWidth(l));
        const int h = int(lines.size()) * kLine;
        // Centred under the icon, within the plan's width.
        const int centre = std::min(std::max(p.x + kIconW / 2, 2 + w / 2), 1238 - w / 2);
        Box label{centre - w / 2, p.y + kIconH + 2, w, h};
        const int below = label.y;
        for (int step = 0; step < 40; ++step) {
            label.y = step % 2 == 0 ? below + (step / 2) * 7 : p.y - 2 - h - (step / 2) * 7;
            bool clear = true;
            for (const Box& t : taken)
                clear = clear && !t.meets(label);
            if (clear)
                break;
        }
        taken.push_back(label);
        const std::string id = Escaped(p.icon->id);
        icons += "<rect id=\"dev-" + id + "\" data-dev=\"" + id + "\" data-type=\"" + std::to_string(p.icon->nodeType) +
                 "\" x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) +
                 "\" width=\"40\" height=\"26\" rx=\"" + (p.icon->nodeType == 1 ? "2" : "13") +
                 "\" fill=\"#95a5a6\" stroke=\"#2c3e50\" stroke-width=\"1\"><title>" + Escaped(p.icon->name) +
                 "</title></rect>";
        labels += "<text class=\"label\" data-for=\"" + id + "\" x=\"" + std::to_string(centre) + "\" y=\"" +
                  std::to_string(label.y + 10) + "\" text-anchor=\"middle\">";
        for (size_t n = 0; n < lines.size(); ++n)
            labels += "<tspan x=\"" + std::to_string(centre) + "\"" + (n ? " dy=\"13\"" : "") + ">" +
                      Escaped(lines[n]) + "</tspan>";
        labels += "</text>";
        bottom = std::max(bottom, label.y + h + 10);
    }
    const int height = std::max(bottom, rowsFrom + ((i + 9) / 10) * 60) + 20;
    // The side panel: the page's commands, then zoom.
    const struct {
        const char *id, *text, *onclick;
    } buttons[] = {{"twelve", "Open twelve", "openTwelve(event)"},
                   {"devrecord", "Device records next", "recordNext = 2"},
                   {"pictures", "Pictures next", "pictureNext = 1"},
                   {"lockAll", "Lock all PTZ", "webMap.call('lockPtz', '')"},
                   {"lockRecord", "Lock record", "lockRecord()"},
                   {"bindTv", "Bind to TV", "bindTv()"},
                   {"preset", "Preset 2 next", "presetNext = 2"},
                   {"record", "Recordings next", "recordNext = 1"},
                   {"zoomIn", "Zoom in", "zoom(1.25)"},
                   {"zoomOut", "Zoom out", "zoom(0.8)"},
                   {"zoomFit", "Whole site", "fit()"}};
    std::string panel =
        "<div id=\"panel\" style=\"position:absolute;left:0;top:0;width:" + std::to_string(kPanelWidth) +
        "px;bottom:0;background:#2c3e50;color:#ecf0f1\"><div style=\"padding:10px 10px 6px;"
        "font:bold 15px sans-serif\">Site plan</div>";
    int k = 0;
    for (const auto& b : buttons)
        panel += std::string("<button id=\"") + b.id +
                 "\" style=\"position:absolute;left:10px;top:" + std::to_string(kPanelTop + (k++) * kButtonStep) +
                 "px;width:" + std::to_string(kPanelWidth - 20) + "px;height:26px;font-size:12px\" onclick=\"" +
                 b.onclick + "\">" + b.text + "</button>";
    panel += "</div>";
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Site plan</title><style>"
           "text.label{font-size:11px;font-family:sans-serif;fill:#1e272e;pointer-events:none}"
           "</style><script>" +
           std::string(kScript) + "</script></head><body style=\"margin:0;background:#ecf0f1\">" + panel +
           "<svg id=\"plan\" xmlns=\"http://www.w3.org/2000/svg\" style=\"position:absolute;left:" +
           std::to_string(kPanelWidth) + "px;top:0\" width=\"1240\" height=\"" + std::to_string(height) +
           "\" viewBox=\"0 0 1240 " + std::to_string(height) + "\"><g id=\"site\">" + m_sitePlan +
           "</g><g id=\"icons\">" + icons + "</g><g id=\"labels\">" + labels + "</g></svg></body></html>";
}

} // namespace tolvasim
