#!/usr/bin/env python3
"""A TCP proxy on 127.0.0.1 that holds each piece of data it forwards for a fixed
delay, in both directions, as a network between the program and a distant database
server would: every round trip then costs twice the delay, and the benches show
what the trips of a save cost away from the server's machine.

    delay_proxy.py TARGET_PORT PORT_FILE

It listens on a free port of 127.0.0.1, writes that port into PORT_FILE once it
listens, and forwards every connection to 127.0.0.1:TARGET_PORT. The delay in
milliseconds each way is KOLMARX_BENCH_DELAY_MS (default 10). Data read together
waits together; data that follows does not wait for the data before it to arrive,
so the delay adds latency, not a limit on throughput.
"""
import asyncio
import os
import socket
import sys


async def pump(reader, writer, delay):
    loop = asyncio.get_running_loop()
    queue = asyncio.Queue()

    async def read():
        while True:
            data = await reader.read(65536)
            await queue.put((loop.time() + delay, data))
            if not data:
                return

    async def write():
        while True:
            due, data = await queue.get()
            wait = due - loop.time()
            if wait > 0:
                await asyncio.sleep(wait)
            if not data:
                if writer.can_write_eof():
                    writer.write_eof()
                return
            writer.write(data)
            await writer.drain()

    try:
        await asyncio.gather(read(), write())
    except (ConnectionError, OSError):
        pass
    finally:
        writer.close()


def main():
    target = int(sys.argv[1])
    port_file = sys.argv[2]
    delay = float(os.environ.get("KOLMARX_BENCH_DELAY_MS", "10")) / 1000.0

    async def client(reader, writer):
        try:
            up_reader, up_writer = await asyncio.open_connection("127.0.0.1", target)
        except OSError:
            writer.close()
            return
        for w in (writer, up_writer):
            sock = w.get_extra_info("socket")
            if sock is not None:
                sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        await asyncio.gather(pump(reader, up_writer, delay), pump(up_reader, writer, delay))

    async def serve():
        server = await asyncio.start_server(client, "127.0.0.1", 0)
        port = server.sockets[0].getsockname()[1]
        tmp = port_file + ".tmp"
        with open(tmp, "w") as f:
            f.write(f"{port}\n")
        os.replace(tmp, port_file)
        async with server:
            await server.serve_forever()

    asyncio.run(serve())


if __name__ == "__main__":
    main()
