// The platform service's stream link: frames over a TCP connection, each behind a 4-byte
// little-endian length. A stream keeps order and reliability for every frame, as ENet's one
// reliable channel does, without ENet's 4 KiB datagrams (a snapshot costs one system call a leg,
// not three). The service listens for streams on the port number of its ENet socket; a client on
// this machine tries the stream first and falls back to ENet when nobody answers there.
//
// A length is outside input: the reader checks it against its cap before it buffers anything of
// the frame, and reads at most a budget a call, so one connection buffers at most one frame and
// one budget. The socket never blocks; what it does not take now waits in the stream's outbox.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Splits a byte stream into frames. The bytes come in any pieces; a length over the cap stops
// the reader (every later call says so too).
class CStreamFrameReader {
public:
    enum class ENext { None, Frame, TooLong };

    explicit CStreamFrameReader(uint32_t maxFrameBytes) : m_max(maxFrameBytes) {}
    void Append(const uint8_t* data, size_t size);
    // Room for `size` more bytes at the end (then Appended with what was written there).
    uint8_t* Reserve(size_t size);
    void Appended(size_t size);
    // The next whole frame: `data` stays valid until the next Append or Reserve. TooLong names
    // the refused length in `size`.
    ENext Next(const uint8_t** data, uint32_t* size);
    size_t Buffered() const { return m_end - m_start; }
    void Clear() { m_start = m_end = 0; }

private:
    void Compact();

    uint32_t m_max;
    std::vector<uint8_t> m_bytes;
    size_t m_start = 0;
    size_t m_end = 0;
};

class CServiceStream {
public:
    // Takes the connected socket (made non-blocking, without Nagle's delay).
    CServiceStream(int fd, uint32_t maxFrameBytes);
    ~CServiceStream();
    CServiceStream(const CServiceStream&) = delete;
    CServiceStream& operator=(const CServiceStream&) = delete;

    int Fd() const { return m_fd; }
    // Queues a frame and writes what the socket takes now. False once the connection failed.
    bool Queue(const uint8_t* data, size_t size);
    // Writes what waits, as far as the socket takes it. False once the connection failed.
    bool Flush();
    // Bytes waiting for the socket.
    size_t Waiting() const { return m_out.size() - m_outStart; }
    // Reads what the socket holds, at most `budget` bytes. False when the other end closed or the
    // connection failed (frames read before that are still there to take).
    bool Receive(size_t budget);
    CStreamFrameReader::ENext Next(const uint8_t** data, uint32_t* size) { return m_in.Next(data, size); }
    // Forgets what was read and not taken.
    void DropReceived() { m_in.Clear(); }
    // Ends the sending half once what waits has gone (at once when nothing does).
    void ShutdownWhenSent();
    bool Failed() const { return m_failed; }

private:
    int m_fd;
    bool m_failed = false;
    bool m_shutdownPending = false;
    std::vector<uint8_t> m_out;
    size_t m_outStart = 0;
    CStreamFrameReader m_in;
};

// A listening socket for streams on IPv4 `address` (network order) and `port`; -1 when it cannot
// be bound (`error` says why).
int Stream_Listen(uint32_t address, uint16_t port, std::string* error);
// Connects to `address` (network order) and `port` within `timeoutMs`; -1 when nobody accepts.
int Stream_Connect(uint32_t address, uint16_t port, uint32_t timeoutMs);
// Waits up to `timeoutMs` for `fd` to be readable (or writable too, with `write`). False on timeout.
bool Stream_Wait(int fd, bool write, uint32_t timeoutMs);
