/*
 * Carries length-prefixed frames over non-blocking TCP sockets. Outgoing frames go straight to the
 * socket while the outbox is empty; what the socket refuses waits there until a later Flush.
 * Incoming bytes are read directly into the frame reader's buffer, from which Next hands out whole
 * frames in place, so a caller must finish with a frame before it receives again. A hard socket
 * error sets a failure flag that is not cleared, and sending and receiving stop on it. The free
 * functions make the sockets that a stream then owns and closes.
 */
#include "platform/steam/service_stream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// Moves the unread bytes to the front: with m_start 10 and m_end 25, 15 bytes move and m_end
// becomes 15. The ranges may overlap, hence memmove.
void CStreamFrameReader::Compact()
{
    if (m_start == 0)
        return;
    std::memmove(m_bytes.data(), m_bytes.data() + m_start, m_end - m_start);
    m_end -= m_start;
    m_start = 0;
}

uint8_t* CStreamFrameReader::Reserve(size_t size)
{
    Compact();
    // The vector's size is the room available, not the data held; m_end marks where the data ends.
    // It grows but is not shrunk, so later reads reuse the room.
    if (m_bytes.size() < m_end + size)
        m_bytes.resize(m_end + size);
    return m_bytes.data() + m_end;
}

void CStreamFrameReader::Appended(size_t size)
{
    m_end = std::min(m_end + size, m_bytes.size());
}

void CStreamFrameReader::Append(const uint8_t* data, size_t size)
{
    if (size == 0)
        return;
    std::memcpy(Reserve(size), data, size);
    Appended(size);
}

CStreamFrameReader::ENext CStreamFrameReader::Next(const uint8_t** data, uint32_t* size)
{
    // Without the whole length nothing is consumed. This check also keeps the subtraction of 4
    // below from wrapping.
    if (m_end - m_start < 4)
        return ENext::None;
    const uint8_t* head = m_bytes.data() + m_start;
    const uint32_t length = uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                            uint32_t(head[3]) << 24;
    // m_start stays put, so the next call meets the same length and refuses again. The bytes 05 01
    // 00 00 mean 261.
    if (length > m_max) {
        *size = length;
        return ENext::TooLong;
    }
    if (m_end - m_start - 4 < length)
        return ENext::None;
    *data = head + 4;
    *size = length;
    m_start += 4 + size_t(length);
    // Only the offsets are reset; the bytes stay, so the frame just handed out remains readable.
    if (m_start == m_end)
        m_start = m_end = 0;
    return ENext::Frame;
}

CServiceStream::CServiceStream(int fd, uint32_t maxFrameBytes) : m_fd(fd), m_in(maxFrameBytes)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

CServiceStream::~CServiceStream()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool CServiceStream::Queue(const uint8_t* data, size_t size)
{
    if (m_failed)
        return false;
    const uint8_t head[4] = {uint8_t(size), uint8_t(size >> 8), uint8_t(size >> 16), uint8_t(size >> 24)};
    size_t skip = 0;
    // Sending directly is allowed only with an empty outbox, or this frame would overtake or split
    // an earlier one.
    if (Waiting() == 0) {
        // Nothing waits: straight to the socket, the rest into the outbox.
        iovec parts[2] = {{const_cast<uint8_t*>(head), 4}, {const_cast<uint8_t*>(data), size}};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = size ? 2 : 1;
        // Never SIGPIPE: a closed other end is a failed connection.
        const ssize_t n = sendmsg(m_fd, &message, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            m_failed = true;
            return false;
        }
        skip = n > 0 ? size_t(n) : 0;
        if (skip == 4 + size)
            return true;
        m_out.clear();
        m_outStart = 0;
    }
    // The socket may stop anywhere, even inside the length. After 2 bytes, head[2], head[3] and
    // all the data are kept; after 10, the head is done and the data resumes at byte 6.
    for (size_t i = skip; i < 4; ++i)
        m_out.push_back(head[i]);
    const size_t from = skip > 4 ? skip - 4 : 0;
    m_out.insert(m_out.end(), data + from, data + size);
    return Flush();
}

bool CServiceStream::Flush()
{
    while (!m_failed && Waiting() > 0) {
        const ssize_t n = send(m_fd, m_out.data() + m_outStart, Waiting(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                m_failed = true;
            break;
        }
        m_outStart += size_t(n);
    }
    if (Waiting() == 0) {
        m_out.clear();
        m_outStart = 0;
        // The sending half may end only here, with the outbox empty, or the last frames would be
        // cut off.
        if (m_shutdownPending) {
            shutdown(m_fd, SHUT_WR);
            m_shutdownPending = false;
        }
    } else if (m_outStart > (1u << 20) && m_outStart * 2 > m_out.size()) {
        // Sent bytes are erased only past 1 MiB and when they are over half the buffer, so a slow
        // receiver does not cause a large move on every write.
        m_out.erase(m_out.begin(), m_out.begin() + std::ptrdiff_t(m_outStart));
        m_outStart = 0;
    }
    return !m_failed;
}

bool CServiceStream::Receive(size_t budget)
{
    constexpr size_t kChunk = 64 * 1024;
    size_t taken = 0;
    while (!m_failed && taken < budget) {
        uint8_t* room = m_in.Reserve(kChunk);
        const ssize_t n = recv(m_fd, room, kChunk, 0);
        if (n > 0) {
            m_in.Appended(size_t(n));
            taken += size_t(n);
            // A short read means the socket is most likely drained, which saves a call that would
            // only return EAGAIN.
            if (size_t(n) < kChunk)
                return true;
            continue;
        }
        // An orderly close by the other end does not set m_failed, so what waits can still be
        // sent.
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        m_failed = true;
    }
    return !m_failed;
}

void CServiceStream::ShutdownWhenSent()
{
    m_shutdownPending = true;
    // With an empty outbox this skips the sending loop and shuts down at once.
    Flush();
}

int Stream_Listen(uint32_t address, uint16_t port, std::string* error)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = std::strerror(errno);
        return -1;
    }
    const int one = 1;
    // Lets a restarted service bind its port while old connections linger in TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = address;
    where.sin_port = htons(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || listen(fd, 64) != 0) {
        *error = std::strerror(errno);
        close(fd);
        return -1;
    }
    return fd;
}

int Stream_Connect(uint32_t address, uint16_t port, uint32_t timeoutMs)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = address;
    where.sin_port = htons(port);
    if (connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0) {
        if (errno != EINPROGRESS || !Stream_Wait(fd, true, timeoutMs)) {
            close(fd);
            return -1;
        }
        // poll also wakes for a refused connection, so being ready is not being connected;
        // SO_ERROR holds the outcome.
        int problem = 0;
        socklen_t length = sizeof problem;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &problem, &length) != 0 || problem != 0) {
            close(fd);
            return -1;
        }
    }
    return fd;
}

bool Stream_Wait(int fd, bool write, uint32_t timeoutMs)
{
    pollfd p{fd, short(POLLIN | (write ? POLLOUT : 0)), 0};
    for (;;) {
        const int n = poll(&p, 1, int(timeoutMs));
        if (n < 0 && errno == EINTR)
            continue;
        return n > 0;
    }
}
