// Compile-only: public signatures of CLDC 1.1 (JSR 139); the bodies never run.
package java.lang;

public class Thread implements Runnable {
    public Thread() {
        throw new RuntimeException();
    }

    public Thread(Runnable target) {
        throw new RuntimeException();
    }

    public static Thread currentThread() {
        throw new RuntimeException();
    }

    public static void sleep(long millis) throws InterruptedException {
        throw new RuntimeException();
    }

    public static void yield() {
        throw new RuntimeException();
    }

    public synchronized void start() {
        throw new RuntimeException();
    }

    public void run() {
        throw new RuntimeException();
    }

    public final boolean isAlive() {
        throw new RuntimeException();
    }

    public final void join() throws InterruptedException {
        throw new RuntimeException();
    }
}
